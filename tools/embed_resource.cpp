// Build helper: turns a component description into a C++ source that registers it as a resource.
//
//   embed_resource <description> <output.cpp> <RESOURCE NAME> <function name>
//
// Any other file is embedded unchanged. In a description (.dfm), a value written as <file.jpg> is
// replaced by a picture data block (picture_blocks.h).
#include "picture_blocks.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: embed_resource <description> <output.cpp> <resource name> <function name>\n";
        return 2;
    }
    try {
        fs::path input = argv[1];
        std::vector<std::uint8_t> bytes = picture_blocks::ReadFile(input);
        std::string text(bytes.begin(), bytes.end());
        // Anything but a description (an icon, say) is embedded byte for byte.
        if (input.extension() == ".dfm") text = picture_blocks::Expand(text, input.parent_path());
        std::ostringstream cpp;
        cpp << "// Generated from " << input.filename().string() << " by embed_resource; do not edit.\n"
            << "#include \"platform/objects/resources.h\"\n\nnamespace {\nconst unsigned char Data[] = {\n";
        for (size_t i = 0; i < text.size(); ++i) {
            cpp << static_cast<unsigned>(static_cast<unsigned char>(text[i])) << ',';
            if (i % 24 == 23) cpp << '\n';
        }
        cpp << "0};\n} // namespace\n\nvoid " << argv[4] << "() { RegisterResource(\"" << argv[3]
            << "\", Data, sizeof Data - 1); }\n";
        std::ofstream out(argv[2]);
        out << cpp.str();
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "embed_resource: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
