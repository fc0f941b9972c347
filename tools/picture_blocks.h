// Expands a description's picture references: a value written as <file.jpg> becomes a byte block
// with the graphic class name and its length byte, the file's length as 32-bit little-endian, then
// the file's bytes, in hex. The whole block stays on the line of its property, so that every line
// of the expanded text is the line of the description file that the author wrote: a reader's
// error names the line the author sees.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace picture_blocks {

inline std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string GraphicClassFor(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    if (ext == ".jpg" || ext == ".jpeg") return "TJPEGImage";
    throw std::runtime_error("no graphic class for " + p.string());
}

inline std::string PictureBlock(const std::filesystem::path& file) {
    std::vector<std::uint8_t> jpeg = ReadFile(file);
    std::string cls = GraphicClassFor(file);
    std::vector<std::uint8_t> block;
    block.push_back(static_cast<std::uint8_t>(cls.size()));
    block.insert(block.end(), cls.begin(), cls.end());
    auto n = static_cast<std::uint32_t>(jpeg.size());
    for (int i = 0; i < 4; ++i)
        block.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    block.insert(block.end(), jpeg.begin(), jpeg.end());
    static const char* hex = "0123456789ABCDEF";
    std::string out = "{";
    out.reserve(2 * block.size() + 2);
    for (std::uint8_t b : block) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    out += "}";
    return out;
}

// The description text with every <file> value replaced by its picture block; files are looked up
// beside the description (in dir).
inline std::string Expand(const std::string& description, const std::filesystem::path& dir) {
    std::istringstream in(description);
    std::string text, line;
    while (std::getline(in, line)) {
        size_t lt = line.find("= <");
        size_t gt = line.rfind('>');
        if (lt != std::string::npos && gt != std::string::npos && gt > lt + 3 && gt == line.size() - 1)
            line = line.substr(0, lt + 2) + PictureBlock(dir / line.substr(lt + 3, gt - lt - 3));
        text += line + "\n";
    }
    return text;
}

} // namespace picture_blocks
