/*
 * Builds a circle's normal look ahead of its first paint. ComposePictureUnder makes what lies
 * under the circle's visible part: the board colour, then the picture copied over it.
 * MakeNormalLook blends the ring over that background into Normal. MakeNormalLooks walks the looks
 * from last to first. An atomic state lets exactly one thread make each look, and another thread
 * that reaches it waits instead of making it again; ClaimLook and LookMade must bracket each
 * making.
 */
#include "look_making.h"

#include "ring_blend.h"

#include <algorithm>

void CopyPixels(const TBitmap& source, int x, int y, TBitmap& target) {
    // Clipped to the target: a source 10 wide at x = -3 on a target 5 wide copies target columns 0
    // to 4 from source columns 3 to 7.
    const int fromX = std::max(0, x), toX = std::min(target.Width(), x + source.Width());
    const int fromY = std::max(0, y), toY = std::min(target.Height(), y + source.Height());
    if (fromX >= toX || fromY >= toY) return;
    const auto from = source.Rows();
    const auto to = target.Rows();
    for (int row = fromY; row < toY; ++row) std::copy_n(from[row - y] + (fromX - x), toX - fromX, to[row] + fromX);
}

void FillWithColour(TBitmap& target, TColor rgb) {
    if (target.Empty()) return;
    // The colour is written through SetPixel so the bitmap stores it in its own pixel format; that
    // stored value is then copied to every pixel.
    target.SetPixel(0, 0, rgb);
    const auto rows = target.Rows();
    const std::uint32_t px = rows[0][0];
    for (int y = 0; y < target.Height(); ++y) std::fill_n(rows[y], target.Width(), px);
}

void ComposePictureUnder(TBitmap& under, const TRect& bounds, const TBitmap& picture, const TRect& pictureAt,
                         TColor boardRGB) {
    const TRect at = Bounds(pictureAt.Left - bounds.Left, pictureAt.Top - bounds.Top, pictureAt.Width(),
                            pictureAt.Height());
    // The board colour is needed only where the picture leaves part of the circle uncovered.
    if (at.Left > 0 || at.Top > 0 || at.Right < bounds.Width() || at.Bottom < bounds.Height())
        FillWithColour(under, boardRGB);
    CopyPixels(picture, at.Left, at.Top, under);
}

void MakeNormalLook(TPreparedLook& Look, const TBitmap& Picture, const TRect& PictureAt, TColor BoardRGB) {
    const int w = Look.Bounds.Width(), h = Look.Bounds.Height();
    const int pw = Look.Part.Width(), ph = Look.Part.Height();
    Look.Background.SetSizeForOverwrite(pw, ph);
    ComposePictureUnder(Look.Background, Look.Part, Picture, PictureAt, BoardRGB);
    Look.Normal.SetSizeForOverwrite(pw, ph);
    // The grid is the whole circle, offset by where the part starts, so a clipped part gets the
    // same ring as the full circle.
    BlendRings(Look.Background, {{&Look.Normal, Look.Strength, false}}, Look.RingRGB,
               {w, h, 1.0, Look.Part.Left - Look.Bounds.Left, Look.Part.Top - Look.Bounds.Top, w, h});
}

void MakeNormalLooks(const std::vector<std::unique_ptr<TPreparedLook>>& Looks, const TBitmap& Picture,
                     const TRect& PictureAt, TColor BoardRGB) {
    for (auto it = Looks.rbegin(); it != Looks.rend(); ++it) {
        TPreparedLook& look = **it;
        if (!ClaimLook(look)) continue;
        MakeNormalLook(look, Picture, PictureAt, BoardRGB);
        // Made is set before LookMade publishes the state, so a thread woken from its wait sees
        // it.
        look.Made = true;
        LookMade(look);
    }
}

bool ClaimLook(TPreparedLook& Look) {
    int waiting = TPreparedLook::lsWaiting;
    if (Look.State.compare_exchange_strong(waiting, TPreparedLook::lsMaking)) return true;
    Look.State.wait(TPreparedLook::lsMaking); // returns at once unless another thread is making it
    return false;
}

void LookMade(TPreparedLook& Look) {
    Look.State.store(TPreparedLook::lsMade);
    Look.State.notify_all();
}
