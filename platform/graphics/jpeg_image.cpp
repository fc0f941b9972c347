#include "jpeg_image.h"

#include "canvas.h"
#include "picture.h"

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <exception>
#include <future>
#include <system_error>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace {
// libjpeg reports errors through a callback that must not return; it jumps back to the decoder.
// Warnings about corrupt data are treated as errors too, so that a damaged stream never shows
// half a picture without telling the user.
struct TJpegErrorManager {
    jpeg_error_mgr Pub;
    std::jmp_buf Jump;
    int Code;
    char Text[JMSG_LENGTH_MAX]; // libjpeg's words for it, with the message's own values
};

void OnJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<TJpegErrorManager*>(cinfo->err);
    err->Code = cinfo->err->msg_code;
    cinfo->err->format_message(cinfo, err->Text);
    std::longjmp(err->Jump, 1);
}

// libjpeg's words for a message the program raises itself (one without values).
std::string JpegText(int code) {
    jpeg_error_mgr err;
    jpeg_common_struct common;
    std::memset(&common, 0, sizeof common);
    common.err = jpeg_std_error(&err);
    err.msg_code = code;
    char text[JMSG_LENGTH_MAX] = {};
    err.format_message(&common, text);
    return text;
}

void OnJpegMessage(j_common_ptr cinfo, int level) {
    if (level < 0) OnJpegError(cinfo);
}

void OnJpegOutput(j_common_ptr) {}

// Larger pictures than this are refused rather than allocated: a photograph of a board is a few
// thousand pixels a side, and no screen shows a side longer than MaxSide. An arithmetic-coded
// stream has no least size (a few hundred bytes can hold a uniform picture of any size), so
// these bounds are what keeps a small file from claiming a large bitmap.
constexpr unsigned long long MaxPixels = TJPEGImage::MaxPixels;
constexpr JDIMENSION MaxSide = TJPEGImage::MaxSide;
// The decoder's own buffers (a progressive picture keeps all its coefficients) may take this
// much, and a further 512 bytes for every byte of data: a small damaged file cannot claim more.
constexpr long BaseDecoderMemory = 16l * 1024 * 1024;
constexpr long DecoderMemoryPerByte = 512;

// The fewest bytes that a sequential Huffman-coded picture of these blocks can take: every block
// of every component costs at least one bit for its DC code and one for its end of block.
unsigned long long LeastHuffmanBytes(const jpeg_decompress_struct& cinfo) {
    unsigned long long blocks = 0;
    for (int c = 0; c < cinfo.num_components; ++c)
        blocks += static_cast<unsigned long long>(cinfo.comp_info[c].width_in_blocks) * cinfo.comp_info[c].height_in_blocks;
    return blocks * 2 / 8;
}

// CMYK rows, as the decoder gives them, made into the bitmap's 0xAARRGGBB words in place. Adobe's
// files (the ones with its marker) store the inks inverted, 255 for no ink.
void CmykToBgra(std::uint8_t* row, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, row += 4) {
        unsigned c = row[0], m = row[1], y = row[2], k = row[3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        row[0] = static_cast<std::uint8_t>((y * k + 127) / 255);
        row[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
        row[2] = static_cast<std::uint8_t>((c * k + 127) / 255);
        row[3] = 0xFF;
    }
}

// Runs the header read (and optionally the full decode) in a frame with no C++ objects that
// need destruction, so the jump back is safe.
int DecodeInto(const std::uint8_t* data, size_t size, int* width, int* height, TBitmap* out, char* text) {
    jpeg_decompress_struct cinfo;
    TJpegErrorManager err;
    err.Text[0] = 0;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.Pub);
    err.Pub.error_exit = OnJpegError;
    err.Pub.emit_message = OnJpegMessage;
    err.Pub.output_message = OnJpegOutput;
    err.Code = 0;
    if (setjmp(err.Jump)) {
        jpeg_destroy_decompress(&cinfo);
        if (text) std::memcpy(text, err.Text, sizeof err.Text);
        return err.Code == 0 ? -1 : err.Code;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = BaseDecoderMemory + DecoderMemoryPerByte * static_cast<long>(std::min<size_t>(size, 1u << 22));
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    *width = static_cast<int>(cinfo.image_width);
    *height = static_cast<int>(cinfo.image_height);
    if (out) {
        // CMYK and YCCK pictures come out as CMYK and are made RGB here; the rest as the bitmap's
        // 0xAARRGGBB words, alpha set to 0xFF.
        const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
        cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
        cinfo.dct_method = JDCT_ISLOW;
        // A sequential Huffman-coded picture is read as its rows are made: one that claims more
        // blocks than its data can hold is refused before the bitmap is allocated.
        if (!cinfo.progressive_mode && !cinfo.arith_code && size < LeastHuffmanBytes(cinfo)) {
            jpeg_destroy_decompress(&cinfo);
            return JWRN_JPEG_EOF;
        }
        // The bounds are checked on the header's size, before the decoder makes its own buffers
        // (a progressive picture's coefficients are read whole at the start).
        const unsigned long long pixels = static_cast<unsigned long long>(cinfo.image_width) * cinfo.image_height;
        if (pixels > MaxPixels || cinfo.image_width > MaxSide || cinfo.image_height > MaxSide) {
            jpeg_destroy_decompress(&cinfo);
            return JERR_IMAGE_TOO_BIG;
        }
        jpeg_start_decompress(&cinfo);
        // Decoded straight into the bitmap, whose memory is taken from the system only as rows are
        // written: a stream that breaks off early costs the rows it held, and no second copy of the
        // picture is ever made.
        out->SetSizeForOverwrite(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
        JSAMPROW rows[8];
        while (cinfo.output_scanline < cinfo.output_height) {
            JDIMENSION first = cinfo.output_scanline, n = 0;
            for (; n < 8 && first + n < cinfo.output_height; ++n)
                rows[n] = reinterpret_cast<JSAMPROW>(out->ScanLine(static_cast<int>(first + n)));
            JDIMENSION got = jpeg_read_scanlines(&cinfo, rows, n);
            if (cmyk)
                for (JDIMENSION i = 0; i < got; ++i) CmykToBgra(rows[i], cinfo.output_width, cinfo.saw_Adobe_marker);
        }
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return 0;
}
} // namespace

void DecodeJPEG(const std::uint8_t* data, size_t size, TBitmap& out) {
    int w = 0, h = 0;
    if (!data || size == 0) throw EJPEGError(JERR_INPUT_EMPTY, JpegText(JERR_INPUT_EMPTY));
    char text[JMSG_LENGTH_MAX] = {};
    const int code = DecodeInto(data, size, &w, &h, &out, text);
    if (code == 0) return;
    if (code == JERR_IMAGE_TOO_BIG)
        throw EJPEGError(code, "the picture is " + std::to_string(w) + " x " + std::to_string(h) +
                                   " pixels, more than the program decodes (" + std::to_string(TJPEGImage::MaxPixels) +
                                   " pixels, " + std::to_string(TJPEGImage::MaxSide) + " a side)");
    // The decoder's own words, or, for what the program found before the decoder did (data too
    // short for the picture it claims), libjpeg's words for that.
    throw EJPEGError(code, text[0] ? std::string(text) : code > 0 ? JpegText(code) : std::string());
}

// ---------------------------------------------------------------- decoding ahead

namespace {
std::atomic<bool> AheadAllowed{true};
} // namespace

void SetWorkAhead(bool On) { AheadAllowed = On; }

bool WorkAhead() { return AheadAllowed; }

TJPEGImage::~TJPEGImage() { EndWork(); }

void TJPEGImage::EndWork() {
    for (const std::shared_future<void>& work : FWork) work.wait();
    FWork.clear();
    if (FAhead && FAhead->Decoded.valid()) FAhead->Decoded.wait();
    FAhead.reset();
}

void TJPEGImage::DecodeAhead() {
    if (FAhead || FBitmap || FBroken || FData.empty() || !WorkAhead()) return;
    auto ahead = std::make_unique<TAhead>();
    ahead->Pixels = std::make_unique<TBitmap>();
    ahead->Target = ahead->Pixels.get();
    TAhead* state = ahead.get();
    const std::vector<std::uint8_t>* data = &FData; // unchanged until EndWork
    try {
        ahead->Decoded = std::async(std::launch::async, [state, data] {
                             try {
                                 DecodeJPEG(data->data(), data->size(), *state->Target);
                             } catch (...) {
                                 state->Error = std::current_exception();
                             }
                         }).share();
    } catch (const std::system_error&) {
        return; // no thread to be had: decoded when drawn, as ever
    }
    FAhead = std::move(ahead);
}

std::shared_future<void> TJPEGImage::WhenDecoded(std::function<void(const TBitmap&)> Work) {
    if (!WorkAhead()) return {};
    DecodeAhead();
    std::shared_future<void> decoded = FAhead ? FAhead->Decoded : std::shared_future<void>();
    const TBitmap* pixels = FAhead ? FAhead->Target : FBitmap.get();
    const std::exception_ptr* error = FAhead ? &FAhead->Error : nullptr;
    if (!pixels) return {}; // damaged, or no thread to be had
    std::shared_future<void> done;
    try {
        done = std::async(std::launch::async, [decoded, pixels, error, work = std::move(Work)] {
                   if (decoded.valid()) decoded.wait();
                   if (error && *error) return;
                   try {
                       work(*pixels);
                   } catch (...) {
                       // The work is an errand ahead of time: what it could not do is done later.
                   }
               }).share();
    } catch (const std::system_error&) {
        return {};
    }
    FWork.push_back(done);
    return done;
}

void TJPEGImage::LoadFromBytes(std::vector<std::uint8_t> bytes) {
    EndWork();
    FData = std::move(bytes);
    FBitmap.reset();
    FHeaderRead = false;
    FBroken = false;
    FFailure = nullptr;
}

void TJPEGImage::ReadHeader() {
    if (FHeaderRead) return;
    FHeaderRead = true;
    if (FData.empty()) return;
    int w = 0, h = 0;
    if (DecodeInto(FData.data(), FData.size(), &w, &h, nullptr, nullptr) == 0) {
        FWidth = w;
        FHeight = h;
    }
}

int TJPEGImage::Width() {
    ReadHeader();
    return FWidth;
}

int TJPEGImage::Height() {
    ReadHeader();
    return FHeight;
}

std::unique_ptr<TBitmap> TJPEGImage::TakeBitmap() {
    Bitmap();
    EndWork(); // no work reads the pixels any more
    return std::move(FBitmap);
}

const TBitmap& TJPEGImage::Bitmap() {
    if (!FBitmap && FAhead && !FBroken) {
        FAhead->Decoded.wait();
        if (FAhead->Error) {
            FBroken = true;
            FFailure = FAhead->Error;
            std::rethrow_exception(FAhead->Error);
        }
        FBitmap = std::move(FAhead->Pixels); // the same bitmap, so work still reading it goes on
    }
    if (!FBitmap) {
        // Broken: what was wrong the first time, as it was said then.
        if (FBroken && FFailure) std::rethrow_exception(FFailure);
        if (FBroken) throw EJPEGError(JERR_INPUT_EMPTY, JpegText(JERR_INPUT_EMPTY));
        auto bitmap = std::make_unique<TBitmap>();
        try {
            DecodeJPEG(FData.data(), FData.size(), *bitmap);
        } catch (...) {
            FBroken = true;
            FFailure = std::current_exception();
            throw;
        }
        FBitmap = std::move(bitmap);
    }
    return *FBitmap;
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& rect) {
    if (FData.empty() || FBroken) return;
    const TBitmap& bitmap = Bitmap();
    const_cast<TBitmap&>(bitmap).Draw(canvas, rect);
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    auto copy = std::make_unique<TJPEGImage>();
    copy->LoadFromBytes(FData);
    copy->SetTransparent(Transparent());
    return copy;
}

void TJPEGImage::ReadData(const std::vector<std::uint8_t>& data, size_t offset) {
    if (offset + 4 > data.size()) throw EReadError("JPEG data is truncated: no length field");
    std::uint32_t length = static_cast<std::uint32_t>(data[offset]) | (static_cast<std::uint32_t>(data[offset + 1]) << 8) |
                           (static_cast<std::uint32_t>(data[offset + 2]) << 16) |
                           (static_cast<std::uint32_t>(data[offset + 3]) << 24);
    size_t start = offset + 4;
    if (length != data.size() - start)
        throw EReadError("JPEG data length " + std::to_string(length) + " does not match the " +
                         std::to_string(data.size() - start) + " bytes that follow");
    LoadFromBytes(std::vector<std::uint8_t>(data.begin() + static_cast<std::ptrdiff_t>(start), data.end()));
}

void RegisterJPEGImage() {
    RegisterGraphicClass("TJPEGImage", {"jpeg", "jpg"}, [] { return std::make_unique<TJPEGImage>(); });
}
