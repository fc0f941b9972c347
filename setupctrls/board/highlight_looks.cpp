// A circle's looks and its painting: normal, bright and glowing, each the board under the circle
// with the ring blended in; a circle that overlaps another blends its look at every paint over
// what lies under it then.
#include "board_highlight.h"

#include "board_image.h"
#include "look_making.h"
#include "ring_blend.h"
#include "platform/application.h"
#include "platform/jpeg_image.h"

#include <algorithm>
#include <cmath>

void TBoardHighlight::RenderLooks(double Ratio) {
    if (!(Ratio > 1.0)) Ratio = 1.0;
    FBackground = std::make_unique<TBitmap>();
    FLooksDeferred = false;
    FLooksDone = 0;
    FLooksRatio = Ratio;
    for (TBitmap* b : {FNormalBitmap.get(), FGlowBitmap.get(), FBrightBitmap.get()}) {
        b->SetSize(0, 0);
        b->SetPixelRatio(Ratio);
    }
    TBitmap& under = *FBackground;
    auto* board = dynamic_cast<TBoardImage*>(Parent());
    // Made ahead while the window waited for its first paint, if nothing has changed since.
    if (board && board->TakePreparedLook(this, Ratio, under, *FNormalBitmap)) {
        FLooksDone = 1;
        return;
    }
    // What lies under the circle: the board. (A circle that overlaps another paints itself over
    // what lies under it at each paint instead, so its own looks never hold other circles.)
    ComposeBoardUnder(under, Ratio);
    NormalBitmap();
}

void TBoardHighlight::PrepareLooks(double Ratio) {
    // A circle that overlaps another blends its look at every paint; its own three looks are
    // made only if they are asked for.
    auto* board = dynamic_cast<TBoardImage*>(Parent());
    if (board && board->OverlapsAnother(this)) {
        FLooksRatio = Ratio;
        FLooksDeferred = true;
    } else {
        RenderLooks(Ratio);
    }
}

void TBoardHighlight::ComposeBoardUnder(TBitmap& Under, double Ratio) {
    auto device = [Ratio](int v) { return static_cast<int>(std::lround(v * Ratio)); };
    const int w = Width(), h = Height();
    const int dw = Ratio == 1.0 ? w : static_cast<int>(std::ceil(w * Ratio));
    const int dh = Ratio == 1.0 ? h : static_cast<int>(std::ceil(h * Ratio));
    auto* board = dynamic_cast<TBoardImage*>(Parent());
    TBitmap& under = Under;
    under.SetSizeForOverwrite(dw, dh); // the board's colour or its picture covers every pixel
    if (w > 0 && h > 0) {
        // The board's picture as the board image draws it; where the picture does not reach,
        // the board's own colour shows.
        const TColor boardRGB = ColorToRGB(Parent() ? Parent()->Color() : clBtnFace);
        auto fillWithBoardColour = [&] { FillWithColour(under, boardRGB); };
        if (Ratio != 1.0) {
            // At device resolution: the photograph as the board draws it at this ratio.
            fillWithBoardColour();
            if (const TBitmap* fine = board ? board->DevicePicture(Ratio) : nullptr) {
                const TRect dest = board->DestRect();
                CopyPixels(*fine, device(dest.Left - Left()), device(dest.Top - Top()), under);
            }
        } else {
            TGraphic* graphic = board ? board->Picture().Graphic() : nullptr;
            // A damaged picture draws nothing, so the board's colour lies under the whole circle.
            if (graphic && graphic->Broken()) graphic = nullptr;
            if (!graphic) {
                fillWithBoardColour();
            } else {
                const TRect dest = board->DestRect();
                try {
                    auto* jpeg = dynamic_cast<TJPEGImage*>(graphic);
                    if (jpeg && dest.Width() == jpeg->Width() && dest.Height() == jpeg->Height()) {
                        // One picture pixel per screen pixel.
                        ComposePictureUnder(under, BoundsRect(), jpeg->Bitmap(), dest, boardRGB);
                    } else {
                        const TRect at = Bounds(dest.Left - Left(), dest.Top - Top(), dest.Width(), dest.Height());
                        if (at.Left > 0 || at.Top > 0 || at.Right < w || at.Bottom < h) fillWithBoardColour();
                        under.Canvas().StretchDraw(at, *graphic);
                    }
                } catch (...) {
                    // The picture turned out to be damaged here: its error is reported, and the
                    // looks are made over the board's colour all the same.
                    fillWithBoardColour();
                    Application->HandleException(this);
                }
            }
        }
    }
}

const TBitmap& TBoardHighlight::Look(std::unique_ptr<TBitmap>& Bitmap, float Strength, bool Glow) {
    if (FLooksDeferred) {
        FLooksDeferred = false;
        RenderLooks(FLooksRatio);
    }
    if (FBackground && (Bitmap->Width() != FBackground->Width() || Bitmap->Height() != FBackground->Height() ||
                        Bitmap->Empty())) {
        Bitmap->SetSizeForOverwrite(FBackground->Width(), FBackground->Height()); // the blend copies the background first
        BlendRings(*FBackground, {{Bitmap.get(), Strength, Glow}}, FRingColor, {Width(), Height(), FLooksRatio});
        if (++FLooksDone == 3) FBackground.reset();
    }
    return *Bitmap;
}

double TBoardHighlight::LooksRatioFor(double ScreenRatio) const {
    auto* board = dynamic_cast<TBoardImage*>(Parent());
    return board && ScreenRatio > 1.0 && board->DevicePicture(ScreenRatio) ? ScreenRatio : 1.0;
}


void TBoardHighlight::Paint() {
    const double ratio = LooksRatioFor(Canvas().PixelRatio());
    if (ComponentState().Contains(csDesigning)) {
        RenderLooks(ratio);
    } else if (!FRendered) {
        PrepareLooks(ratio);
        JoinMenu(); // a circle that was not on a board when that was loaded
        FRendered = true;
    } else if (ratio != FLooksRatio) {
        PrepareLooks(ratio); // the window went to a screen of another density
    }
    auto* board = dynamic_cast<TBoardImage*>(Parent());
    if (board && !ComponentState().Contains(csDesigning) && board->OverlapsAnother(this)) {
        PaintOverWhatIsUnder();
    } else {
        FShown.reset();
        Canvas().BlockCopy(0, 0, ChosenLook());
    }
    if (ShowsFocus()) {
        // Framed where the board shows the circle: a circle may reach past the board's edge.
        TRect r{0, 0, Width(), Height()};
        if (Parent()) {
            r.Left = std::max(0, -Left());
            r.Top = std::max(0, -Top());
            r.Right = std::min(r.Right, Parent()->ClientWidth() - Left());
            r.Bottom = std::min(r.Bottom, Parent()->ClientHeight() - Top());
        }
        Canvas().DrawFocusMark(r);
    }
}

// The focused circle is lit as the mouse lights it, and framed while the keyboard is in use.
TBoardHighlight::TLookChoice TBoardHighlight::ChooseLook() const {
    const bool glow = FLit && FPopupActive, bright = !glow && (FLit || FPopupActive || ShowsFocus());
    return glow ? TLookChoice{FGlowStrength, true, 2} : bright ? TLookChoice{FBrightStrength, false, 1}
                                                                : TLookChoice{FNormalStrength, false, 0};
}

const TBitmap& TBoardHighlight::ChosenLook() {
    const int look = ChooseLook().Look;
    return look == 2 ? GlowBitmap() : look == 1 ? BrightBitmap() : NormalBitmap();
}

const TBitmap& TBoardHighlight::ShownLook() { return FShown ? *FShown : ChosenLook(); }

void TBoardHighlight::PaintOverWhatIsUnder() {
    auto* board = static_cast<TBoardImage*>(Parent());
    const double ratio = FLooksRatio;
    auto device = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    // Made in the bitmap it shows: the board under the circle, the circles painted before it over
    // that, and its ring blended in place.
    if (!FShown) FShown = std::make_unique<TBitmap>();
    TBitmap& shown = *FShown;
    ComposeBoardUnder(shown, ratio);
    shown.SetPixelRatio(ratio);
    const TRect mine = BoundsRect();
    // The circles painted before this one that overlap it, as they show themselves now.
    for (TControl* c : board->OverlappingPaintedBefore(this)) {
        auto* other = static_cast<TBoardHighlight*>(c);
        if (!other->FRendered || other->FLooksRatio != ratio) continue;
        const TRect theirs = other->BoundsRect();
        CopyPixels(other->ShownLook(), device(theirs.Left - mine.Left), device(theirs.Top - mine.Top), shown);
    }
    const TLookChoice choice = ChooseLook();
    BlendRings(shown, {{&shown, choice.Strength, choice.Glow}}, FRingColor, {Width(), Height(), ratio});
    Canvas().BlockCopy(0, 0, shown);
}
