// The photograph's data block and the JPEG picture: layout, decoding, and damaged streams.
#include "platform/graphics/bitmap.h"
#include "platform/objects/exception.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/picture.h"
#include "platform/objects/reader.h"
#include "platform/objects/resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// The bytes of the first picture data block in the embedded board description.
std::vector<std::uint8_t> EmbeddedPictureBlock() { return FindBinaryProperty(FindResource("TMAINFORM"), "Picture.Data"); }

std::vector<std::uint8_t> EmbeddedJpeg() {
    std::vector<std::uint8_t> block = EmbeddedPictureBlock();
    return block.size() > 15 ? std::vector<std::uint8_t>(block.begin() + 15, block.end()) : block;
}

std::vector<std::uint8_t> Block(const std::string& cls, std::uint32_t length, const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> b;
    b.reserve(1 + cls.size() + 4 + payload.size());
    b.push_back(static_cast<std::uint8_t>(cls.size()));
    for (char c : cls) b.push_back(static_cast<std::uint8_t>(c));
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    for (std::uint8_t byte : payload) b.push_back(byte);
    return b;
}

TEST(PictureData, EmbeddedBlockIsNamedLengthPrefixedJpeg) {
    std::vector<std::uint8_t> block = EmbeddedPictureBlock();
    ASSERT_GT(block.size(), 15u);
    EXPECT_EQ(block[0], 10);
    EXPECT_EQ(std::string(block.begin() + 1, block.begin() + 11), "TJPEGImage");
    std::uint32_t length = block[11] | (block[12] << 8) | (block[13] << 16) | (static_cast<std::uint32_t>(block[14]) << 24);
    EXPECT_EQ(length, block.size() - 15); // the length field equals the bytes that follow it
    EXPECT_EQ(block[15], 0xFF);
    EXPECT_EQ(block[16], 0xD8); // start of image
}

TEST(PictureData, PhotographIsBaselineJfif420At72Dpi) {
    std::vector<std::uint8_t> jpeg = EmbeddedJpeg();
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
    EXPECT_EQ(cinfo.image_width, 600u);
    EXPECT_EQ(cinfo.image_height, 561u);
    EXPECT_EQ(cinfo.num_components, 3);
    EXPECT_EQ(cinfo.data_precision, 8);
    EXPECT_FALSE(cinfo.progressive_mode);
    EXPECT_FALSE(cinfo.arith_code);
    EXPECT_TRUE(cinfo.saw_JFIF_marker);
    EXPECT_EQ(cinfo.JFIF_major_version, 1);
    EXPECT_EQ(cinfo.JFIF_minor_version, 1);
    EXPECT_EQ(cinfo.density_unit, 1);
    EXPECT_EQ(cinfo.X_density, 72);
    EXPECT_EQ(cinfo.Y_density, 72);
    EXPECT_EQ(cinfo.restart_interval, 0u);
    EXPECT_EQ(cinfo.comp_info[0].h_samp_factor, 2);
    EXPECT_EQ(cinfo.comp_info[0].v_samp_factor, 2);
    for (int c = 1; c < 3; ++c) {
        EXPECT_EQ(cinfo.comp_info[c].h_samp_factor, 1);
        EXPECT_EQ(cinfo.comp_info[c].v_samp_factor, 1);
    }
    jpeg_destroy_decompress(&cinfo);
}

TEST(PictureData, LoadsTheJpegGraphicAtFullSize) {
    TPicture picture;
    int changes = 0;
    struct Counter {
        int& n;
        void Changed(TObject*) { ++n; }
    } counter{changes};
    picture.OnChange = TNotifyEvent::Of<&Counter::Changed>(&counter);
    picture.LoadFromData(EmbeddedPictureBlock());
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->ClassName(), "TJPEGImage");
    EXPECT_EQ(picture.Width(), 600);
    EXPECT_EQ(picture.Height(), 561);
    EXPECT_EQ(changes, 1);
    auto* jpeg = static_cast<TJPEGImage*>(picture.Graphic());
    const TBitmap& bitmap = jpeg->Bitmap();
    EXPECT_EQ(bitmap.Width(), 600);
    EXPECT_EQ(bitmap.Height(), 561);
    EXPECT_EQ(bitmap.ScanLine(280)[300] >> 24, 0xFFu); // opaque pixels
}

TEST(PictureData, RefusesMalformedBlocks) {
    std::vector<std::uint8_t> jpeg = EmbeddedJpeg();
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Data;
    } cases[] = {
        {"empty", {}},
        {"name longer than the block", {40, 'T', 'J'}},
        {"unknown class", Block("TMetafile", 2, {1, 2})},
        {"no length field", {10, 'T', 'J', 'P', 'E', 'G', 'I', 'm', 'a', 'g', 'e', 1, 0}},
        {"length too short", Block("TJPEGImage", static_cast<std::uint32_t>(jpeg.size() - 1), jpeg)},
        {"length too long", Block("TJPEGImage", static_cast<std::uint32_t>(jpeg.size() + 1), jpeg)},
        {"length past 4 GiB range", Block("TJPEGImage", 0xFFFFFFFFu, jpeg)},
    };
    for (const Case& c : cases) {
        TPicture picture;
        EXPECT_THROW(picture.LoadFromData(c.Data), EReadError) << c.Name;
        EXPECT_EQ(picture.Graphic(), nullptr) << c.Name;
    }
}

TEST(JpegImage, DamagedStreamsRaiseJpegErrorOnceAndThenDrawNothing) {
    std::vector<std::uint8_t> good = EmbeddedJpeg();
    ASSERT_GT(good.size(), 2000u);
    std::vector<std::uint8_t> flipped = good;
    for (size_t i = flipped.size() / 2; i < flipped.size() / 2 + 64; ++i) flipped[i] = 0xFF;
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Data;
        const char* Says; // libjpeg's words for it, or the program's
    } cases[] = {
        {"truncated in the middle", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
         "Premature end of JPEG file"},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 700), "Premature end of JPEG file"},
        {"start marker only", {0xFF, 0xD8}, "Premature end of JPEG file"},
        {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "Not a JPEG file: starts with 0x47 0x49"},
        {"damaged entropy data", flipped, "Corrupt JPEG data"},
    };
    for (const Case& c : cases) {
        TJPEGImage image;
        image.LoadFromBytes(c.Data);
        std::string first;
        try {
            image.Bitmap();
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const EJPEGError& e) {
            first = e.Message();
            EXPECT_EQ(first.rfind("JPEG error #" + std::to_string(e.Code()) + ": ", 0), 0u) << c.Name << ": " << first;
            EXPECT_NE(first.find(c.Says), std::string::npos) << c.Name << ": " << first;
            EXPECT_GT(e.Code(), 0) << c.Name;
        }
        EXPECT_TRUE(image.Broken()) << c.Name;
        // Asked again, the picture says what was wrong the first time.
        try {
            image.Bitmap();
        } catch (const EJPEGError& e) {
            EXPECT_EQ(e.Message(), first) << c.Name;
        }
    }
}

TEST(JpegImage, HeaderSizeWithoutDecodingAndZeroForAnUnreadableHeader) {
    TJPEGImage image;
    image.LoadFromBytes(EmbeddedJpeg());
    EXPECT_EQ(image.Width(), 600);
    EXPECT_EQ(image.Height(), 561);
    TJPEGImage broken;
    broken.LoadFromBytes({0xFF, 0xD8, 0xFF});
    EXPECT_EQ(broken.Width(), 0);
    EXPECT_EQ(broken.Height(), 0);
    EXPECT_FALSE(broken.Empty());
}

} // namespace

namespace {

// A solid picture encoded by libjpeg in the given colour space and coding.
struct TJpegKind {
    const char* Name;
    J_COLOR_SPACE Input;  // the samples given to the encoder
    J_COLOR_SPACE Stored; // the colour space in the file
    bool Adobe;           // with Adobe's marker (inverted inks for CMYK and YCCK)
    bool Progressive;
    bool Arithmetic;
    std::vector<std::uint8_t> Sample; // one pixel's samples
    TColor Expected;
};

std::vector<std::uint8_t> EncodeSolid(const TJpegKind& k, int w, int h) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = static_cast<int>(k.Sample.size());
    c.in_color_space = k.Input;
    jpeg_set_defaults(&c);
    jpeg_set_colorspace(&c, k.Stored);
    c.write_Adobe_marker = k.Adobe ? TRUE : FALSE;
    c.arith_code = k.Arithmetic ? TRUE : FALSE;
    jpeg_set_quality(&c, 95, TRUE);
    if (k.Progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<std::uint8_t> row(static_cast<size_t>(w) * k.Sample.size());
    for (size_t i = 0; i < row.size(); ++i) row[i] = k.Sample[i % k.Sample.size()];
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

// Pictures a board author may supply, in every colour space and coding the decoder knows, come
// out in their colours: CMYK from print work (plain, and Adobe's inverted inks), YCCK, grey,
// progressive and arithmetic coding.
TEST(JpegImage, DecodesEveryColourSpaceAndCodingToItsColours) {
    const TColor red = RGB(255, 0, 0), teal = RGB(0, 128, 128), grey = RGB(100, 100, 100);
    const TJpegKind kinds[] = {
        {"baseline RGB", JCS_RGB, JCS_YCbCr, false, false, false, {255, 0, 0}, red},
        {"progressive RGB", JCS_RGB, JCS_YCbCr, false, true, false, {0, 128, 128}, teal},
        {"arithmetic RGB", JCS_RGB, JCS_YCbCr, false, false, true, {255, 0, 0}, red},
        {"greyscale", JCS_GRAYSCALE, JCS_GRAYSCALE, false, false, false, {100}, grey},
        // Plain CMYK: 0 is no ink. Red is full magenta and yellow.
        {"CMYK", JCS_CMYK, JCS_CMYK, false, false, false, {0, 255, 255, 0}, red},
        // Adobe's inverted inks: 255 is no ink.
        {"Adobe CMYK", JCS_CMYK, JCS_CMYK, true, false, false, {255, 0, 0, 255}, red},
        {"Adobe YCCK", JCS_CMYK, JCS_YCCK, true, false, false, {0, 128, 128, 255}, teal},
    };
    for (const TJpegKind& k : kinds) {
        TJPEGImage image;
        image.LoadFromBytes(EncodeSolid(k, 40, 24));
        const TBitmap* bitmap = nullptr;
        try {
            bitmap = &image.Bitmap();
        } catch (const Exception& e) {
            ADD_FAILURE() << k.Name << ": " << e.Message();
            continue;
        }
        ASSERT_EQ(bitmap->Width(), 40) << k.Name;
        ASSERT_EQ(bitmap->Height(), 24) << k.Name;
        TColor p = bitmap->Pixel(20, 12);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((p >> shift) & 0xFF), static_cast<int>((k.Expected >> shift) & 0xFF), 6)
                << k.Name << " channel " << shift / 8;
    }
}

// A picture larger than any board's photograph is refused before its memory is taken, however it
// is coded: a Huffman-coded stream too short for the blocks it claims, and an arithmetic-coded one
// (which can hold a uniform picture of any size in a few hundred bytes) past 32 Mi pixels or
// 16,384 pixels a side. Up to the bounds, pictures decode.
TEST(JpegImage, PicturesPastTheBoundsAreRefusedBeforeTheirMemoryIsTaken) {
    const TJpegKind huffman{"baseline", JCS_RGB, JCS_YCbCr, false, false, false, {10, 20, 30}, 0};
    const TJpegKind arithmetic{"arithmetic", JCS_RGB, JCS_YCbCr, false, false, true, {10, 20, 30}, 0};
    // The frame header (FF Cn, length, precision) holds the height and then the width.
    auto claiming = [](std::vector<std::uint8_t> bytes, std::uint8_t frame, int width, int height) {
        size_t sof = 0;
        while (sof + 9 < bytes.size() && !(bytes[sof] == 0xFF && bytes[sof + 1] == frame)) ++sof;
        EXPECT_LT(sof + 9, bytes.size());
        bytes[sof + 5] = static_cast<std::uint8_t>(height >> 8), bytes[sof + 6] = static_cast<std::uint8_t>(height);
        bytes[sof + 7] = static_cast<std::uint8_t>(width >> 8), bytes[sof + 8] = static_cast<std::uint8_t>(width);
        return bytes;
    };
    const struct Case {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        int Width, Height;
        int Code; // the decoder's error, 0 when the picture decodes
    } cases[] = {
        {"Huffman, too short for its blocks", claiming(EncodeSolid(huffman, 16, 16), 0xC0, 8192, 8191), 8192, 8191,
         JWRN_JPEG_EOF},
        {"arithmetic, 8190 x 8190 in a few hundred bytes", EncodeSolid(arithmetic, 8190, 8190), 8190, 8190,
         JERR_IMAGE_TOO_BIG},
        {"arithmetic, a side past 16384", claiming(EncodeSolid(arithmetic, 16, 16), 0xC9, 16385, 16), 16385, 16,
         JERR_IMAGE_TOO_BIG},
        {"arithmetic, a side of 16384", EncodeSolid(arithmetic, 16384, 16), 16384, 16, 0},
    };
    for (const Case& c : cases) {
        TJPEGImage image;
        image.LoadFromBytes(c.Bytes);
        EXPECT_EQ(image.Width(), c.Width) << c.Name;
        EXPECT_EQ(image.Height(), c.Height) << c.Name;
        if (c.Code == 0) {
            const TBitmap& bitmap = image.Bitmap();
            EXPECT_EQ(bitmap.Width(), c.Width) << c.Name;
            EXPECT_NEAR(static_cast<int>(bitmap.Pixel(c.Width - 1, c.Height - 1) & 0xFF), 10, 6) << c.Name;
            continue;
        }
        try {
            image.Bitmap();
            ADD_FAILURE() << c.Name << " decoded";
        } catch (const EJPEGError& e) {
            EXPECT_EQ(e.Code(), c.Code) << c.Name;
            if (c.Code == JERR_IMAGE_TOO_BIG)
                EXPECT_NE(e.Message().find(": the picture is " + std::to_string(c.Width) + " x " + std::to_string(c.Height) +
                                           " pixels, more than the program decodes"),
                          std::string::npos)
                    << e.Message();
        }
        EXPECT_TRUE(image.Broken()) << c.Name;
    }
}

// Decoding ahead on a worker gives what decoding at the first draw gives: the same pixels, or the
// same error (the same again when asked again, and the work waiting for the pixels does not run). Work given the
// pixels reads them on a worker; switched off, neither is done and the picture decodes when asked.
TEST(JpegImage, DecodingAheadGivesWhatDecodingThereAndThenWould) {
    const std::vector<std::uint8_t> good = EmbeddedJpeg();
    const std::vector<std::uint8_t> damaged(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    auto decodeOrCode = [](TJPEGImage& image, const TBitmap*& out) {
        try {
            out = &image.Bitmap();
            return 0;
        } catch (const EJPEGError& e) {
            return e.Code();
        }
    };
    for (const bool ahead : {true, false}) {
        SetWorkAhead(ahead);
        for (const auto* stream : {&good, &damaged}) {
            TJPEGImage plain, early;
            plain.LoadFromBytes(*stream);
            early.LoadFromBytes(*stream);
            std::atomic<int> rowsSeen{-1};
            std::shared_future<void> work = early.WhenDecoded([&](const TBitmap& pixels) { rowsSeen = pixels.Height(); });
            EXPECT_EQ(work.valid(), ahead);
            const TBitmap* expected = nullptr;
            const TBitmap* got = nullptr;
            const int code = decodeOrCode(plain, expected);
            EXPECT_EQ(decodeOrCode(early, got), code) << ahead;
            if (work.valid()) work.wait();
            if (code != 0) {
                EXPECT_TRUE(early.Broken());
                EXPECT_EQ(rowsSeen, -1) << "work ran on a damaged picture";
                EXPECT_EQ(decodeOrCode(early, got), code) << "asked again, the picture tells the same error";
                continue;
            }
            EXPECT_EQ(rowsSeen, ahead ? 561 : -1);
            ASSERT_EQ(got->Width(), expected->Width());
            ASSERT_EQ(got->Height(), expected->Height());
            for (int y = 0; y < got->Height(); ++y)
                ASSERT_EQ(std::memcmp(got->ScanLine(y), expected->ScanLine(y), static_cast<size_t>(got->Width()) * 4), 0)
                    << "row " << y;
            std::unique_ptr<TBitmap> taken = early.TakeBitmap();
            EXPECT_EQ(taken->Width(), 600);
            EXPECT_FALSE(early.Decoded());
        }
    }
    SetWorkAhead(true);
}

} // namespace
