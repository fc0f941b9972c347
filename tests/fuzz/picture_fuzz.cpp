// The picture path: the input as a JPEG stream (header, decode, draw) and as a description's
// picture data block (class name, length, stream).
#include "fuzz_support.h"

#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/picture.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzApplication();
    std::vector<std::uint8_t> bytes(data, data + size);
    try {
        TJPEGImage image;
        image.LoadFromBytes(bytes);
        if (image.Width() > 0 && image.Height() > 0) {
            TBitmap target;
            target.SetSize(64, 48);
            image.Draw(target.Canvas(), {0, 0, 64, 48});
            image.Draw(target.Canvas(), {0, 0, 64, 48}); // drawn again once broken or decoded
        }
    } catch (const Exception&) {
    }
    try {
        TPicture picture;
        picture.LoadFromData(bytes);
        if (TGraphic* g = picture.Graphic()) (void)g->Width();
    } catch (const Exception&) {
    }
    return 0;
}
