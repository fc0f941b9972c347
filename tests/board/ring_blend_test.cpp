// The ring blend, pixel for pixel.
#include "setupctrls/board/ring_blend.h"

#include "platform/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

void FillGrey(TBitmap& b, int w, int h) {
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, RGB(128, 128, 128));
}

struct Pixel {
    int X, Y;
    TColor Expected;
};

struct Look {
    const char* Name;
    TColor Color;
    float Strength;
    bool Glow;
    std::vector<Pixel> Pixels;
};

class RingBlendTest : public testing::TestWithParam<Look> {};

TEST_P(RingBlendTest, GreyCircleOf65Pixels) {
    const Look& look = GetParam();
    TBitmap b;
    FillGrey(b, 65, 65);
    BlendRing(b, look.Color, look.Strength, look.Glow);
    for (const Pixel& p : look.Pixels)
        EXPECT_EQ(b.Pixel(p.X, p.Y), p.Expected)
            << look.Name << " at (" << p.X << ", " << p.Y << "): got " << GetRValue(b.Pixel(p.X, p.Y)) << ", "
            << GetGValue(b.Pixel(p.X, p.Y)) << ", " << GetBValue(b.Pixel(p.X, p.Y));
}

const TColor GreyPixel = RGB(128, 128, 128);

INSTANTIATE_TEST_SUITE_P(
    Looks, RingBlendTest,
    testing::Values(
        Look{"SettingsNormal", clYellow, 0.5f, false,
             {{32, 32, RGB(138, 138, 118)}, {32, 4, RGB(192, 192, 64)}, {32, 0, GreyPixel}, {0, 32, GreyPixel},
              {0, 0, GreyPixel}, {64, 64, GreyPixel}}},
        Look{"SettingsBright", clYellow, 0.75f, false, {{32, 32, RGB(143, 143, 113)}, {32, 4, RGB(223, 223, 32)}}},
        Look{"SettingsGlow", clYellow, 1.0f, true,
             {{32, 32, RGB(148, 148, 108)}, {32, 4, RGB(255, 255, 255)}, {32, 6, RGB(255, 255, 0)},
              {32, 0, GreyPixel}}},
        Look{"OptionsNormal", clBlue, 0.25f, false, {{32, 32, RGB(123, 123, 133)}, {32, 4, RGB(96, 96, 160)}}}),
    [](const testing::TestParamInfo<Look>& info) { return std::string(info.param.Name); });

// The blend written out step by step, as a reference for the fast one. A look at device resolution
// (ratio above 1) keeps the circle's geometry (cw x ch) and is evaluated at each device pixel's
// centre, which lies at (i + 0.5) / ratio - 0.5 in the circle's pixel grid.
void ReferenceBlend(TBitmap& b, TColor color, float s, bool glow, int cw = 0, int ch = 0, long double ratio = 1) {
    const int w = b.Width(), h = b.Height();
    if (cw == 0) cw = w, ch = h;
    const float sx = static_cast<float>(2.0L / (cw - 1)), sy = static_cast<float>(2.0L / (ch - 1));
    auto place = [ratio](int i) { return ratio == 1 ? static_cast<long double>(i) : (i + 0.5L) / ratio - 0.5L; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = static_cast<float>(place(x) * sx - 1.0L);
            float v = static_cast<float>(place(y) * sy - 1.0L);
            float d = static_cast<float>(static_cast<long double>(u) * u + static_cast<long double>(v) * v);
            if (d >= 1.0f) continue;
            TColor base = b.Pixel(x, y);
            float t;
            if (d < 0.5929f) {
                t = 0.16f;
            } else {
                t = static_cast<float>(1.0L - 8.0L * fabsl(sqrtl(d) - 0.875L));
                if (glow) {
                    t = static_cast<float>(2.0L * t);
                    if (t > 1.0f) {
                        base = clWhite;
                        t = static_cast<float>(2.0L - t);
                    }
                }
            }
            float a = static_cast<float>(static_cast<long double>(t) * s);
            float m = static_cast<float>(1.0L - a);
            auto mix = [&](int bc, int cc) { return static_cast<int>(nearbyintl(static_cast<long double>(bc) * m + static_cast<long double>(cc) * a)); };
            b.SetPixel(x, y, RGB(mix(GetRValue(base), GetRValue(color)), mix(GetGValue(base), GetGValue(color)),
                                 mix(GetBValue(base), GetBValue(color))));
        }
}

// At a pixel ratio of 1 the look has the circle's pixels; at 2 or 1.5 (a high-density screen)
// it has the device's, over a background of that size.
TEST(RingBlend, AllLooksInOnePassMatchTheStepByStepBlendOnAnyBackgroundAtAnyPixelRatio) {
    std::uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (double ratio : {1.0, 2.0, 1.5})
    for (auto [cw, ch] : {std::pair{65, 65}, std::pair{353, 57}, std::pair{33, 25}, std::pair{97, 305}, std::pair{2, 3}}) {
        const int w = static_cast<int>(std::ceil(cw * ratio)), h = static_cast<int>(std::ceil(ch * ratio));
        for (TColor color : {clYellow, clBlue, clRed}) {
            TBitmap normal, bright, glow, refNormal, refBright, refGlow;
            for (TBitmap* b : {&normal, &bright, &glow, &refNormal, &refBright, &refGlow}) b->SetSize(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    TColor c = static_cast<TColor>(next() >> 8) & 0xFFFFFF;
                    for (TBitmap* b : {&normal, &bright, &glow, &refNormal, &refBright, &refGlow}) b->SetPixel(x, y, c);
                }
            if (ratio == 1.0)
                BlendRings(normal, {{&normal, 0.25f, false}, {&glow, 1.0f, true}, {&bright, 0.75f, false}}, color);
            else
                BlendRings(normal, {{&normal, 0.25f, false}, {&glow, 1.0f, true}, {&bright, 0.75f, false}}, color,
                           {cw, ch, ratio});
            ReferenceBlend(refNormal, color, 0.25f, false, cw, ch, ratio);
            ReferenceBlend(refGlow, color, 1.0f, true, cw, ch, ratio);
            ReferenceBlend(refBright, color, 0.75f, false, cw, ch, ratio);
            int differences = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int here = (normal.Pixel(x, y) != refNormal.Pixel(x, y)) + (glow.Pixel(x, y) != refGlow.Pixel(x, y)) +
                               (bright.Pixel(x, y) != refBright.Pixel(x, y));
                    if (here && !differences)
                        ADD_FAILURE() << "first difference at (" << x << ", " << y << "): normal " << (normal.Pixel(x, y) != refNormal.Pixel(x, y))
                                      << " glow " << (glow.Pixel(x, y) != refGlow.Pixel(x, y)) << " bright "
                                      << (bright.Pixel(x, y) != refBright.Pixel(x, y));
                    differences += here;
                }
            EXPECT_EQ(differences, 0) << cw << " x " << ch << " at ratio " << ratio << ", colour " << color;
        }
    }
}

// A look that holds only part of its circle (the part a board shows) has exactly the pixels of a
// look of the whole circle there: small parts whose strengths are kept, large ones worked out a
// row at a time (and shared with a second thread), parts that hold the circle's middle or not.
TEST(RingBlend, APartOfACircleBlendsAsTheSamePixelsOfTheWholeCircle) {
    std::uint32_t seed = 777;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    struct Case {
        int Cw, Ch;
        double Ratio;
        TRect Part; // device pixels of the whole circle
    } cases[] = {
        {65, 65, 1.0, {0, 0, 30, 65}},        // the left edge to short of the middle
        {65, 65, 1.0, {20, 7, 50, 40}},       // across the middle
        {97, 305, 1.5, {3, 200, 146, 458}},   // to the bottom-right corner
        {1200, 900, 1.0, {100, 50, 1100, 850}}, // larger than the strengths kept, on two threads
        {700, 700, 2.0, {699, 1, 1400, 1000}},  // from just right of the middle, at device resolution
    };
    for (const Case& c : cases) {
        const int w = static_cast<int>(std::ceil(c.Cw * c.Ratio)), h = static_cast<int>(std::ceil(c.Ch * c.Ratio));
        TBitmap whole, glow;
        for (TBitmap* b : {&whole, &glow}) b->SetSizeForOverwrite(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) whole.SetPixel(x, y, static_cast<TColor>(next() >> 8) & 0xFFFFFF);
        TBitmap part, partGlow;
        for (TBitmap* b : {&part, &partGlow}) b->SetSizeForOverwrite(c.Part.Width(), c.Part.Height());
        for (int y = 0; y < c.Part.Height(); ++y)
            for (int x = 0; x < c.Part.Width(); ++x) part.SetPixel(x, y, whole.Pixel(c.Part.Left + x, c.Part.Top + y));
        BlendRings(whole, {{&glow, 1.0f, true}, {&whole, 0.5f, false}}, clYellow, {c.Cw, c.Ch, c.Ratio});
        BlendRings(part, {{&partGlow, 1.0f, true}, {&part, 0.5f, false}}, clYellow,
                   {c.Cw, c.Ch, c.Ratio, c.Part.Left, c.Part.Top, w, h});
        int differences = 0;
        for (int y = 0; y < c.Part.Height(); ++y)
            for (int x = 0; x < c.Part.Width(); ++x)
                differences += (part.Pixel(x, y) != whole.Pixel(c.Part.Left + x, c.Part.Top + y)) +
                               (partGlow.Pixel(x, y) != glow.Pixel(c.Part.Left + x, c.Part.Top + y));
        EXPECT_EQ(differences, 0) << c.Cw << " x " << c.Ch << " at ratio " << c.Ratio << ", part from (" << c.Part.Left
                                  << ", " << c.Part.Top << ")";
    }
}

TEST(RingBlend, ThinCirclesHaveNoRingAndStayAsTheyWere) {
    for (auto [w, h] : {std::pair{1, 40}, std::pair{40, 1}, std::pair{1, 1}, std::pair{0, 0}}) {
        TBitmap b;
        FillGrey(b, w, h);
        BlendRing(b, clYellow, 1.0f, true);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) EXPECT_EQ(b.Pixel(x, y), GreyPixel) << w << " x " << h;
    }
}

TEST(RingBlend, TwoPixelCircleBlendsWithoutTrouble) {
    TBitmap b;
    FillGrey(b, 2, 2);
    BlendRing(b, clRed, 0.5f, false);
    EXPECT_EQ(b.Pixel(0, 0), GreyPixel); // corners of a 2 x 2 ellipse lie on its edge
}

} // namespace
