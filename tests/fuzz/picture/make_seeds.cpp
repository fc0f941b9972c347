// Writes the picture target's seed JPEGs: small gradients in every colour space, subsampling and
// coding the decoder knows. Build and run by hand when the seeds are to be made anew:
//   g++ -O1 make_seeds.cpp -ljpeg -o make_seeds && ./make_seeds corpus
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {
struct TSeed {
    const char* Name;
    J_COLOR_SPACE Input, Stored;
    int Components, HSamp, VSamp; // the first component's sampling factors
    bool Progressive, Arithmetic, Adobe;
    int RestartRows;
};

// Encodes one 24 x 16 image into dir/Name.jpg, and returns without writing when the file cannot be
// opened.
void Write(const std::string& dir, const TSeed& s) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    FILE* f = std::fopen((dir + "/" + s.Name + ".jpg").c_str(), "wb");
    if (!f) return;
    jpeg_stdio_dest(&c, f);
    c.image_width = 24;
    c.image_height = 16;
    c.input_components = s.Components;
    c.in_color_space = s.Input;
    // Input is the colour space of the rows handed to the encoder and Stored the one written into
    // the file; Components must match Input's channel count, since each row carries that many
    // samples per pixel.
    jpeg_set_defaults(&c);
    // jpeg_set_defaults reads in_color_space, so it must follow it; jpeg_set_colorspace then
    // resets each component's sampling, so the factors below are set after it.
    jpeg_set_colorspace(&c, s.Stored);
    jpeg_set_quality(&c, 85, TRUE);
    // Only the first component's factors are raised, which subsamples the rest; greyscale and CMYK
    // seeds keep 1 x 1.
    if (s.Components >= 3) {
        c.comp_info[0].h_samp_factor = s.HSamp;
        c.comp_info[0].v_samp_factor = s.VSamp;
    }
    c.arith_code = s.Arithmetic;
    c.write_Adobe_marker = s.Adobe;
    // 1 puts a restart marker after every MCU row; 0 writes none.
    c.restart_in_rows = s.RestartRows;
    if (s.Progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(24 * s.Components);
    for (JDIMENSION y = 0; y < 16; ++y) {
        // Each sample wraps at 256: x 3, y 2, component 1 gives 30 + 14 + 60 = 104.
        for (int x = 0; x < 24; ++x)
            for (int k = 0; k < s.Components; ++k) row[x * s.Components + k] = static_cast<JSAMPLE>((x * 10 + y * 7 + k * 60) & 255);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}
} // namespace

int main(int argc, char** argv) {
    // Seeds go to the current directory when no directory is given.
    std::string dir = argc > 1 ? argv[1] : ".";
    const TSeed seeds[] = {
        {"baseline-420", JCS_RGB, JCS_YCbCr, 3, 2, 2, false, false, false, 0},
        {"baseline-422", JCS_RGB, JCS_YCbCr, 3, 2, 1, false, false, false, 0},
        {"baseline-444", JCS_RGB, JCS_YCbCr, 3, 1, 1, false, false, false, 0},
        {"progressive-420", JCS_RGB, JCS_YCbCr, 3, 2, 2, true, false, false, 0},
        {"arithmetic-420", JCS_RGB, JCS_YCbCr, 3, 2, 2, false, true, false, 0},
        {"arithmetic-progressive", JCS_RGB, JCS_YCbCr, 3, 2, 2, true, true, false, 0},
        {"greyscale", JCS_GRAYSCALE, JCS_GRAYSCALE, 1, 1, 1, false, false, false, 0},
        {"cmyk", JCS_CMYK, JCS_CMYK, 4, 1, 1, false, false, false, 0},
        {"cmyk-adobe", JCS_CMYK, JCS_CMYK, 4, 1, 1, false, false, true, 0},
        {"ycck-adobe", JCS_CMYK, JCS_YCCK, 4, 1, 1, false, false, true, 0},
        {"restart-markers", JCS_RGB, JCS_YCbCr, 3, 2, 2, false, false, false, 1},
        {"rgb-stored", JCS_RGB, JCS_RGB, 3, 1, 1, false, false, true, 0},
    };
    for (const TSeed& s : seeds) Write(dir, s);
    return 0;
}
