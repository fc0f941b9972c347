// The board on a high-density screen: the double-size photograph at device resolution, and the
// circles' looks blended per device pixel over it.
#include "board_fixture.h"

#include "platform/graphics/jpeg_image.h"
#include "setupctrls/board/ring_blend.h"

#include <QBuffer>
#include <QImage>

#include <string>

namespace {

// A double-size photograph with detail down to the single pixel: every device pixel differs from
// its neighbours, so a look that is off by one device pixel shows.
std::string DoublePhotoJpeg(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x ^ y) * 3) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes.toStdString();
}

class HighDensityTest : public BoardFixture {
protected:
    std::string Double = DoublePhotoJpeg(1200, 1122);
};

TEST_F(HighDensityTest, DevicePictureIsTheDoublePhotographScaledOnlyWhenTheRatioIsNot2) {
    EXPECT_EQ(Board->DevicePicture(2.0), nullptr) << "no double-size photograph: drawn as ever";
    Board->SetDoublePicture(Double);
    EXPECT_EQ(Board->DevicePicture(1.0), nullptr);
    TBitmap decoded;
    DecodeJPEG(reinterpret_cast<const std::uint8_t*>(Double.data()), Double.size(), decoded);
    const struct {
        double Ratio;
        int Width, Height;
    } cases[] = {{2.0, 1200, 1122}, {1.5, 900, 842}, {3.0, 1800, 1683}};
    for (const auto& c : cases) {
        const TBitmap* fine = Board->DevicePicture(c.Ratio);
        ASSERT_NE(fine, nullptr) << c.Ratio;
        EXPECT_EQ(fine->Width(), c.Width) << c.Ratio;
        EXPECT_EQ(fine->Height(), c.Height) << c.Ratio;
        EXPECT_EQ(fine->PixelRatio(), c.Ratio);
        if (c.Ratio == 2.0) {
            for (auto [x, y] : {std::pair{0, 0}, std::pair{601, 333}, std::pair{1199, 1121}})
                EXPECT_EQ(fine->Pixel(x, y), decoded.Pixel(x, y)) << "pixel for pixel at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(HighDensityTest, DamagedDoublePhotographLeavesThePhotographAsEver) {
    const std::string cut = Double.substr(0, 600); // cut short; outlives the board's view of it
    Board->SetDoublePicture(cut);
    EXPECT_EQ(Board->DevicePicture(2.0), nullptr);
    EXPECT_EQ(Board->DevicePicture(2.0), nullptr); // and is not decoded again
}

// At ratio 2 each look is the circle's ring blended per device pixel over the double-size
// photograph where the circle lies; at ratio 1 the looks are the ones of old.
TEST_F(HighDensityTest, LooksAtRatio2AreTheDevicePixelBlendOverTheDoublePhotograph) {
    Board->SetDoublePicture(Double);
    TBoardHighlight* plain = AddCircle("Plain", htSettings, Bounds(416, 96, 33, 25));
    ASSERT_EQ(plain->LooksRatio(), 1.0);
    EXPECT_EQ(plain->NormalBitmap().Width(), 33);
    EXPECT_EQ(plain->NormalBitmap().Pixel(16, 12), RGB(138, 138, 118)); // grey picture, yellow tint

    TBoardHighlight* c = AddCircle("Fine", htOptions, Bounds(301, 51, 97, 65));
    c->RenderLooks(2.0);
    EXPECT_EQ(c->LooksRatio(), 2.0);
    const TBitmap* fine = Board->DevicePicture(2.0);
    TBitmap background, normal, bright, glow;
    background.SetSize(194, 130);
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 194; ++x) background.SetPixel(x, y, fine->Pixel(602 + x, 102 + y));
    for (TBitmap* b : {&normal, &bright, &glow}) b->SetSize(194, 130);
    BlendRings(background, {{&normal, 0.25f, false}, {&bright, 0.5f, false}, {&glow, 1.0f, true}}, clBlue, {97, 65, 2.0});
    const struct {
        const char* Name;
        const TBitmap& Look;
        const TBitmap& Expected;
    } looks[] = {{"normal", c->NormalBitmap(), normal}, {"bright", c->BrightBitmap(), bright}, {"glow", c->GlowBitmap(), glow}};
    for (const auto& look : looks) {
        ASSERT_EQ(look.Look.Width(), 194) << look.Name;
        ASSERT_EQ(look.Look.Height(), 130) << look.Name;
        EXPECT_EQ(look.Look.PixelRatio(), 2.0) << look.Name;
        int differences = 0;
        for (int y = 0; y < 130; ++y)
            for (int x = 0; x < 194; ++x) differences += look.Look.Pixel(x, y) != look.Expected.Pixel(x, y);
        EXPECT_EQ(differences, 0) << look.Name;
    }
    // The corners lie outside the ring: the photograph itself, at the circle's device place.
    EXPECT_EQ(c->NormalBitmap().Pixel(0, 0), fine->Pixel(602, 102));
    EXPECT_EQ(c->NormalBitmap().Pixel(193, 129), fine->Pixel(795, 231));

    // Back on a screen of ratio 1, the looks are made at the circle's size again.
    c->RenderLooks(1.0);
    EXPECT_EQ(c->NormalBitmap().Width(), 97);
    EXPECT_EQ(c->NormalBitmap().PixelRatio(), 1.0);
}

} // namespace
