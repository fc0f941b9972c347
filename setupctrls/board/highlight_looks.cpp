// A circle's looks and its painting: normal, bright and glowing, each the board under the circle
// with the ring blended in; a circle that overlaps another blends its look at every paint over
// what lies under it then.
#include "board_highlight.h"

#include "board_image.h"
#include "look_making.h"
#include "ring_blend.h"
#include "platform/forms/application.h"
#include "platform/graphics/jpeg_image.h"

#include <algorithm>
#include <cmath>

namespace {
// Versions of what circles show, never repeated.
std::uint64_t NextLookVersion() {
    static std::uint64_t last = 0;
    return ++last;
}
} // namespace

void TBoardHighlight::RenderLooks(double Ratio) {
    if (!(Ratio > 1.0)) Ratio = 1.0;
    FBackground = std::make_unique<TBitmap>();
    FShown.reset();
    FLooksDeferred = false;
    FLooksDone = 0;
    FLooksRatio = Ratio;
    TakePart(Ratio);
    FLookVersion = NextLookVersion();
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
        FShown.reset();
        TakePart(Ratio);
        FLookVersion = NextLookVersion();
    } else {
        RenderLooks(Ratio);
    }
}

TRect TBoardHighlight::PartOnParent() const {
    TRect part = BoundsRect();
    if (const TWinControl* parent = Parent()) {
        part.Left = std::max(part.Left, 0);
        part.Top = std::max(part.Top, 0);
        part.Right = std::min(part.Right, parent->ClientWidth());
        part.Bottom = std::min(part.Bottom, parent->ClientHeight());
        if (part.Right <= part.Left || part.Bottom <= part.Top) return {part.Left, part.Top, part.Left, part.Top};
    }
    return part;
}

TPoint TBoardHighlight::DeviceSize(double Ratio) const {
    if (Ratio == 1.0) return {Width(), Height()};
    return {static_cast<int>(std::ceil(Width() * Ratio)), static_cast<int>(std::ceil(Height() * Ratio))};
}

TRect TBoardHighlight::DevicePart(double Ratio) const {
    const TRect part = PartOnParent();
    TRect local{part.Left - Left(), part.Top - Top(), part.Right - Left(), part.Bottom - Top()};
    if (local.Right <= local.Left || local.Bottom <= local.Top) return {};
    if (Ratio == 1.0) return local;
    const TPoint size = DeviceSize(Ratio);
    return {static_cast<int>(std::floor(local.Left * Ratio)), static_cast<int>(std::floor(local.Top * Ratio)),
            std::min(size.X, static_cast<int>(std::ceil(local.Right * Ratio))),
            std::min(size.Y, static_cast<int>(std::ceil(local.Bottom * Ratio)))};
}

void TBoardHighlight::TakePart(double Ratio) {
    FLookPart = PartOnParent();
    FLookRect = DevicePart(Ratio);
    auto* board = dynamic_cast<TBoardImage*>(Parent());
    FLooksUnder = board ? board->UnderStamp() : 0;
}

bool TBoardHighlight::LooksCurrent(double Ratio) const {
    auto* board = dynamic_cast<TBoardImage*>(Parent());
    return Ratio == FLooksRatio && PartOnParent() == FLookPart && (board ? board->UnderStamp() : 0) == FLooksUnder;
}

void TBoardHighlight::ComposeBoardUnder(TBitmap& Under, double Ratio) {
    auto device = [Ratio](int v) { return static_cast<int>(std::lround(v * Ratio)); };
    // The looks' part of the circle: its device pixels, and (at a ratio of 1) its pixels on the board.
    const TRect part = FLookRect;
    const int dw = part.Width(), dh = part.Height();
    auto* board = dynamic_cast<TBoardImage*>(Parent());
    TBitmap& under = Under;
    under.SetSizeForOverwrite(dw, dh); // the board's colour or its picture covers every pixel
    if (dw > 0 && dh > 0) {
        // The board's picture as the board image draws it; where the picture does not reach,
        // the board's own colour shows.
        const TColor boardRGB = ColorToRGB(Parent() ? Parent()->Color() : clBtnFace);
        auto fillWithBoardColour = [&] { FillWithColour(under, boardRGB); };
        if (Ratio != 1.0) {
            // At device resolution: the photograph as the board draws it at this ratio.
            fillWithBoardColour();
            if (const TBitmap* fine = board ? board->DevicePicture(Ratio) : nullptr) {
                const TRect dest = board->DestRect();
                CopyPixels(*fine, device(dest.Left - Left()) - part.Left, device(dest.Top - Top()) - part.Top, under);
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
                        ComposePictureUnder(under, Bounds(Left() + part.Left, Top() + part.Top, dw, dh), jpeg->Bitmap(),
                                            dest, boardRGB);
                    } else {
                        const TRect at = Bounds(dest.Left - Left() - part.Left, dest.Top - Top() - part.Top,
                                                dest.Width(), dest.Height());
                        if (at.Left > 0 || at.Top > 0 || at.Right < dw || at.Bottom < dh) fillWithBoardColour();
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
        BlendRings(*FBackground, {{Bitmap.get(), Strength, Glow}}, FRingColor, RingGrid());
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
    } else if (!LooksCurrent(ratio)) {
        // The window went to a screen of another density, or the circle, the board or its picture
        // changed under it.
        PrepareLooks(ratio);
    }
    auto* board = dynamic_cast<TBoardImage*>(Parent());
    if (board && !ComponentState().Contains(csDesigning) && board->OverlapsAnother(this)) {
        PaintOverWhatIsUnder();
    } else {
        FShown.reset();
        Canvas().BlockCopyAt(LookOrigin(), ChosenLook());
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
    // What it is made from: the look the circle chooses, over the circles painted before it that
    // overlap it, as they show themselves now. Unchanged since the last paint, it is only copied.
    const TLookChoice choice = ChooseLook();
    std::vector<TBoardHighlight*> before;
    for (TControl* c : board->OverlappingPaintedBefore(this)) {
        auto* other = static_cast<TBoardHighlight*>(c);
        if (other->FRendered && other->FLooksRatio == ratio) before.push_back(other);
    }
    auto underneath = [&before] {
        std::vector<TUnderneath> over;
        for (const TBoardHighlight* other : before)
            over.push_back({other, other->FLookVersion, other->BoundsRect(), other->FShown ? -1 : other->ChooseLook().Look});
        return over;
    };
    const std::vector<TUnderneath> over = underneath();
    if (!FShown || FShownLook != choice.Look || over != FShownOver) {
        // Made in the bitmap it shows: the board under the circle, the circles painted before it
        // over that, and its ring blended in place.
        if (!FShown) FShown = std::make_unique<TBitmap>();
        TBitmap& shown = *FShown;
        ComposeBoardUnder(shown, ratio);
        shown.SetPixelRatio(ratio);
        const TRect mine = BoundsRect();
        for (TBoardHighlight* other : before) {
            const TRect theirs = other->BoundsRect();
            const TPoint at = other->LookOrigin();
            CopyPixels(other->ShownLook(), device(theirs.Left - mine.Left) + at.X - FLookRect.Left,
                       device(theirs.Top - mine.Top) + at.Y - FLookRect.Top, shown);
        }
        BlendRings(shown, {{&shown, choice.Strength, choice.Glow}}, FRingColor, RingGrid());
        FShownLook = choice.Look;
        // What others read of this circle is read after this paint: taken again from the list,
        // since ShownLook may have made another circle's looks (and so changed its version).
        FShownOver = underneath();
        FLookVersion = NextLookVersion();
    }
    Canvas().BlockCopyAt(LookOrigin(), *FShown);
}

TRingGrid TBoardHighlight::RingGrid() const {
    const TPoint size = DeviceSize(FLooksRatio);
    return {Width(), Height(), FLooksRatio, FLookRect.Left, FLookRect.Top, size.X, size.Y};
}
