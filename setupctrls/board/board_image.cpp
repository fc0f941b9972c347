#include "board_image.h"

#include "board_highlight.h"
#include "look_making.h"
#include "platform/controls/menus.h"
#include "platform/forms/application.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/forms/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

TBoardImage::TBoardImage(TComponent* AOwner) : TCustomPanel(AOwner), FPicture(std::make_unique<TPicture>()) {
    FPicture->OnChange = TNotifyEvent::Of<&TBoardImage::PictureChanged>(this);
    FShowCaption = false;
    FWidth = 105;
    FHeight = 105;
    FAutoSize = true;
}

TBoardImage::~TBoardImage() {
    ForgetPreparedLooks();
    FPicture.reset();
}

void TBoardImage::SetPicture(const TPicture& Value) { FPicture->Assign(Value); }

void TBoardImage::SetStretch(bool Value) {
    if (Value == FStretch) return;
    FStretch = Value;
    PictureChanged(this);
}

void TBoardImage::SetCenter(bool Value) {
    if (Value == FCenter) return;
    FCenter = Value;
    PictureChanged(this);
}

void TBoardImage::SetTransparent(bool Value) {
    if (Value == FTransparent) return;
    FTransparent = Value;
    PictureChanged(this);
}

void TBoardImage::SetScale(bool Value) {
    if (Value == FScale) return;
    FScale = Value;
    PictureChanged(this);
}

// Every circle that is shown takes its menu entry now, whatever part of the photograph the window
// shows; a hidden circle takes it when it is first shown.
void TBoardImage::Loaded() {
    TCustomPanel::Loaded();
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* circle = dynamic_cast<TBoardHighlight*>(Controls(i)); circle && circle->Visible())
            circle->JoinMenu();
}

const TBoardImage::TLayering& TBoardImage::Layering() const {
    if (FLayering.Valid) return FLayering;
    FLayering.Valid = true;
    FLayering.Depth.clear();
    FLayering.Neighbours.clear();
    std::vector<TControl*> circles;
    for (int i = 0; i < ControlCount(); ++i)
        if (TControl* c = Controls(i); dynamic_cast<TBoardHighlight*>(c) && c->Visible()) circles.push_back(c);
    // A sweep from left to right: each circle meets only those that start before it ends.
    std::sort(circles.begin(), circles.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
    auto inside = [](const TRect& a, const TRect& b) { // a lies in b, and is not b
        return b.Left <= a.Left && b.Top <= a.Top && a.Right <= b.Right && a.Bottom <= b.Bottom && !(a == b);
    };
    for (size_t i = 0; i < circles.size(); ++i) {
        const TRect a = circles[i]->BoundsRect();
        for (size_t j = i + 1; j < circles.size() && circles[j]->Left() < a.Right; ++j) {
            const TRect b = circles[j]->BoundsRect();
            if (!a.Overlaps(b)) continue;
            FLayering.Neighbours[circles[i]].push_back(circles[j]);
            FLayering.Neighbours[circles[j]].push_back(circles[i]);
            if (inside(a, b)) ++FLayering.Depth[circles[i]];
            if (inside(b, a)) ++FLayering.Depth[circles[j]];
        }
    }
    return FLayering;
}

bool TBoardImage::OverlapsAnother(const TControl* Circle) const { return Layering().Neighbours.contains(Circle); }

const std::vector<TControl*>& TBoardImage::OverlappingCircles(const TControl* Circle) const {
    static const std::vector<TControl*> none;
    const TLayering& layering = Layering();
    auto it = layering.Neighbours.find(Circle);
    return it == layering.Neighbours.end() ? none : it->second;
}

std::vector<TControl*> TBoardImage::PaintOrder() const {
    if (FPaintOrder) return *FPaintOrder;
    std::vector<TControl*> order = TCustomPanel::PaintOrder();
    const TLayering& layering = Layering();
    if (!layering.Depth.empty()) {
        auto depth = [&](const TControl* c) {
            auto it = layering.Depth.find(c);
            return it == layering.Depth.end() ? 0 : it->second;
        };
        std::stable_sort(order.begin(), order.end(), [&](const TControl* a, const TControl* b) { return depth(a) < depth(b); });
    }
    FPaintPositions.clear();
    for (size_t i = 0; i < order.size(); ++i) FPaintPositions[order[i]] = static_cast<int>(i);
    FPaintOrder = std::make_unique<std::vector<TControl*>>(order);
    return order;
}

int TBoardImage::PaintPosition(const TControl* Child) const {
    if (!FPaintOrder) PaintOrder();
    auto it = FPaintPositions.find(Child);
    return it == FPaintPositions.end() ? -1 : it->second;
}

const std::vector<TBoardHighlight*>& TBoardImage::GroupOf(const TBoardHighlight* Circle) const {
    if (!FGroups) {
        FGroups = std::make_unique<std::unordered_map<std::string, std::vector<TBoardHighlight*>>>();
        for (int i = 0; i < ControlCount(); ++i)
            if (TControl* c = Controls(i); !c->Windowed() && c->ClassName() == "TBoardHighlight") {
                auto* circle = static_cast<TBoardHighlight*>(c);
                (*FGroups)[GroupKey(circle)].push_back(circle);
            }
    }
    static const std::vector<TBoardHighlight*> none;
    auto it = FGroups->find(GroupKey(Circle));
    return it == FGroups->end() ? none : it->second;
}

std::string TBoardImage::GroupKey(const TBoardHighlight* Circle) {
    return static_cast<char>('0' + static_cast<int>(Circle->HighlightType())) + Circle->Title();
}

std::uint64_t TBoardImage::UnderStamp() {
    const TRect dest = DestRect();
    std::uint64_t stamp = FPictureVersion;
    for (std::uint64_t v : {static_cast<std::uint64_t>(static_cast<std::uint32_t>(dest.Left)),
                            static_cast<std::uint64_t>(static_cast<std::uint32_t>(dest.Top)),
                            static_cast<std::uint64_t>(static_cast<std::uint32_t>(dest.Right)),
                            static_cast<std::uint64_t>(static_cast<std::uint32_t>(dest.Bottom)),
                            static_cast<std::uint64_t>(ColorToRGB(Color()))})
        stamp = (stamp ^ v) * 0x100000001b3ull; // FNV-style mixing: a change in any part changes the stamp
    return stamp;
}

std::vector<TControl*> TBoardImage::OverlappingPaintedBefore(const TControl* Circle) const {
    std::vector<TControl*> earlier;
    const int position = PaintPosition(Circle);
    for (TControl* c : OverlappingCircles(Circle))
        if (PaintPosition(c) < position) earlier.push_back(c);
    std::sort(earlier.begin(), earlier.end(),
              [&](TControl* a, TControl* b) { return PaintPosition(a) < PaintPosition(b); });
    return earlier;
}

TControl* TBoardImage::ControlAtPos(TPoint p) const {
    TControl* front = TCustomPanel::ControlAtPos(p);
    if (!front) return nullptr;
    const TRect outer = front->BoundsRect();
    TControl* best = front;
    long long bestArea = static_cast<long long>(outer.Width()) * outer.Height();
    const std::vector<TControl*>& circles = GraphicControls();
    for (auto it = circles.rbegin(); it != circles.rend(); ++it) {
        TControl* c = *it;
        if (c == front || !c->Visible() || !c->Enabled()) continue;
        const TRect r = c->BoundsRect();
        if (!r.Contains(p) || r.Left < outer.Left || r.Top < outer.Top || r.Right > outer.Right || r.Bottom > outer.Bottom)
            continue;
        const long long area = static_cast<long long>(r.Width()) * r.Height();
        if (area < bestArea) {
            best = c;
            bestArea = area;
        }
    }
    return best;
}

TRect TBoardImage::DestRect() {
    if (FStretch) return {0, 0, Width(), Height()};
    int pw = FPicture->Width(), ph = FPicture->Height();
    if (FCenter) return Bounds((Width() - pw) / 2, (Height() - ph) / 2, pw, ph);
    return {0, 0, pw, ph};
}

std::string TBoardImage::AccessibleName() const {
    std::string name = TCustomPanel::AccessibleName();
    return name.empty() ? "Photograph of the card" : name;
}

std::vector<TControl*> TBoardImage::FocusOrder() const {
    std::vector<TControl*> rest = TCustomPanel::FocusOrder();
    if (!FMenu) return rest;
    // The circles by their menu entry, each list in the board's order: one pass over the circles
    // and one over the menus, however many there are.
    std::unordered_map<const TMenuItem*, std::vector<TControl*>> byEntry;
    for (TControl* c : rest)
        if (auto* circle = dynamic_cast<TBoardHighlight*>(c))
            if (const TMenuItem* entry = circle->MenuEntry()) byEntry[entry].push_back(c);
    std::vector<TControl*> order;
    order.reserve(rest.size());
    TMenuItem* bar = FMenu->Items();
    for (int k = 0; k < bar->Count(); ++k) {
        TMenuItem* kind = bar->Items(k);
        for (int e = 0; e < kind->Count(); ++e)
            if (auto it = byEntry.find(kind->Items(e)); it != byEntry.end()) {
                order.insert(order.end(), it->second.begin(), it->second.end());
                byEntry.erase(it); // placed: an entry that stands twice places its circles once
            }
    }
    // The rest (no entry, or one the menus do not show), after them in the board's order.
    for (TControl* c : rest) {
        auto* circle = dynamic_cast<TBoardHighlight*>(c);
        const TMenuItem* entry = circle ? circle->MenuEntry() : nullptr;
        if (!entry || byEntry.contains(entry)) order.push_back(c);
    }
    return order;
}

void TBoardImage::SetDoublePicture(std::string_view JpegData) {
    FDoubleImage.reset();
    FDoubleData = JpegData;
    ++FPictureVersion;
    FDoubleBitmap.reset();
    FDeviceBitmap.reset();
    FDoubleBroken = false;
    Invalidate();
}

const TBitmap* TBoardImage::DevicePicture(double Ratio) {
    if (!(Ratio > 1.0) || FDoubleData.empty() || FDoubleBroken) return nullptr;
    TGraphic* graphic = FPicture->Graphic();
    if (!graphic || graphic->Broken()) return nullptr;
    const TRect dest = DestRect();
    const int w = static_cast<int>(std::lround(dest.Width() * Ratio));
    const int h = static_cast<int>(std::lround(dest.Height() * Ratio));
    if (w <= 0 || h <= 0) return nullptr;
    for (TBitmap* made : {FDeviceBitmap.get(), FDoubleBitmap.get()})
        if (made && made->Width() == w && made->Height() == h && made->PixelRatio() == Ratio) return made;
    if (!FDoubleBitmap) {
        try {
            FDoubleBitmap = DoubleImage().TakeBitmap();
            FDoubleImage.reset();
        } catch (const std::exception& e) {
            FDoubleImage.reset();
            // The photograph at its own size still serves: the screen shows it as before.
            FDoubleBroken = true;
            std::fprintf(stderr, "%s: the double-size photograph cannot be shown (%s); the photograph is drawn at "
                                 "its own size\n",
                         Application ? Application->Title().c_str() : "Setup", e.what());
            return nullptr;
        }
    }
    if (FDoubleBitmap->Width() == w && FDoubleBitmap->Height() == h) {
        // The device size is the photograph's: drawn pixel for pixel.
        FDeviceBitmap.reset();
        FDoubleBitmap->SetPixelRatio(Ratio);
        return FDoubleBitmap.get();
    }
    FDeviceBitmap = std::make_unique<TBitmap>();
    FDeviceBitmap->AssignScaled(*FDoubleBitmap, w, h);
    FDeviceBitmap->SetPixelRatio(Ratio);
    return FDeviceBitmap.get();
}

bool TBoardImage::CanAutoSize(int& NewWidth, int& NewHeight) {
    int pw = FPicture->Width(), ph = FPicture->Height();
    if (!ComponentState().Contains(csDesigning) || (pw > 0 && ph > 0)) {
        if (Align() == alNone || Align() == alLeft || Align() == alRight) NewWidth = pw;
        if (Align() == alNone || Align() == alTop || Align() == alBottom) NewHeight = ph;
    }
    return true;
}

void TBoardImage::PlaceInParent() {
    if (!FDesignPosSaved) {
        FDesignLeft = Left();
        FDesignTop = Top();
        FDesignPosSaved = true;
    }
    if (FCenterOnForm && !ComponentState().Contains(csDesigning) && Parent()) {
        // The parent's outer size; for a form that is the whole window with frame and menu bar.
        SetLeft((Parent()->Width() - Width()) / 2);
        SetTop((Parent()->Height() - Height()) / 2);
    }
}

void TBoardImage::Paint() {
    PlaceInParent();
    bool saved = FDrawing;
    FDrawing = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{FDrawing, saved};
    TGraphic* graphic = FPicture->Graphic();
    if (!graphic) return;
    // A damaged picture draws nothing: the board's own colour stands in its place, never what the
    // window held before.
    auto fill = [&] {
        Canvas().Brush().Color = Color();
        Canvas().FillRect(DestRect());
    };
    if (graphic->Broken()) {
        fill();
        return;
    }
    // On a high-density screen the double-size photograph is drawn, one pixel to a device pixel.
    if (const TBitmap* fine = DevicePicture(Canvas().PixelRatio())) {
        const TRect dest = DestRect();
        Canvas().BlockCopy(dest.Left, dest.Top, *fine);
        return;
    }
    try {
        Canvas().StretchDraw(DestRect(), *graphic);
    } catch (...) {
        fill();
        throw;
    }
}

void TBoardImage::WndProc(TMessage& Message) {
    if (Message.Msg == WM_STARTTOUR) {
        WMStartTour(Message);
        return;
    }
    TCustomPanel::WndProc(Message);
}

void TBoardImage::SetFirst(TBoardHighlight* Value) {
    FFirst = Value;
    FreeNotification(Value);
}

void TBoardImage::SetMenu(TMainMenu* Value) {
    FMenu = Value;
    FreeNotification(Value);
}

void TBoardImage::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomPanel::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FFirst) FFirst = nullptr;
    if (AComponent == FMenu) FMenu = nullptr;
}

void TBoardImage::WMStartTour(TMessage& Message) {
    Message.Result = 0;
    if (!FFirst) return;
    FFirst->Perform(CM_MOUSEENTER, Message.WParam, Message.LParam);
    FFirst->Click();
    FFirst->Perform(CM_MOUSELEAVE, Message.WParam, Message.LParam);
}

void TBoardImage::WindowShown() {
    // The toolkit paints a window a few milliseconds after it is shown (on a remote display, or
    // with a window manager that frames it first, longer): time enough to make on another core
    // what that paint will draw.
    if (ComponentState().Contains(csDesigning)) return;
    const double ratio = PixelRatio();
    if (ratio > 1.0 && !FDoubleData.empty() && !FDoubleBroken && !FDoubleBitmap) {
        DoubleImage().DecodeAhead();
        return;
    }
    auto* jpeg = dynamic_cast<TJPEGImage*>(FPicture->Graphic());
    if (!jpeg || jpeg->Broken() || jpeg->Empty() || ratio != 1.0 || FLooksMade.valid()) return;
    // The circles' normal looks, once the photograph is decoded, if the board draws it pixel for
    // pixel (a stretched one is drawn by the toolkit, and its looks are made at the paint).
    const TRect at = DestRect();
    if (at.Width() != jpeg->Width() || at.Height() != jpeg->Height()) {
        jpeg->DecodeAhead();
        return;
    }
    // Only the circles the first paint draws: those on the part of the board its window shows.
    // A circle that overlaps another is blended over what lies under it at its paint.
    TRect shown{0, 0, Width(), Height()};
    if (Parent()) {
        shown.Left = std::max(0, -Left());
        shown.Top = std::max(0, -Top());
        shown.Right = std::min(shown.Right, Parent()->ClientWidth() - Left());
        shown.Bottom = std::min(shown.Bottom, Parent()->ClientHeight() - Top());
    }
    for (int i = 0; i < ControlCount(); ++i) {
        auto* circle = dynamic_cast<TBoardHighlight*>(Controls(i));
        if (!circle || !circle->Visible() || circle->Rendered() || circle->Width() <= 0 || circle->Height() <= 0 ||
            !circle->BoundsRect().Overlaps(shown) || OverlapsAnother(circle))
            continue;
        auto look = std::make_unique<TPreparedLook>();
        look->Circle = circle;
        look->Bounds = circle->BoundsRect();
        look->Part = circle->PartOnParent();
        look->Strength = circle->NormalStrength();
        look->RingRGB = ColorToRGB(circle->RingColor());
        FPreparedIndex[circle] = FPreparedLooks.size();
        FPreparedLooks.push_back(std::move(look));
    }
    if (FPreparedLooks.empty()) {
        jpeg->DecodeAhead();
        return;
    }
    FLooksPictureAt = at;
    FLooksBoardRGB = ColorToRGB(Color());
    const TColor boardRGB = FLooksBoardRGB;
    FLooksMade = jpeg->WhenDecoded([looks = &FPreparedLooks, at, boardRGB](const TBitmap& photo) {
        MakeNormalLooks(*looks, photo, at, boardRGB);
    });
    if (!FLooksMade.valid()) {
        FPreparedLooks.clear();
        FPreparedIndex.clear();
    }
}

bool TBoardImage::TakePreparedLook(TBoardHighlight* Circle, double Ratio, TBitmap& Background, TBitmap& Normal) {
    if (!FLooksMade.valid() || Ratio != 1.0) return false;
    auto it = FPreparedIndex.find(Circle);
    if (it == FPreparedIndex.end()) return false;
    auto* jpeg = dynamic_cast<TJPEGImage*>(FPicture->Graphic());
    if (!jpeg || jpeg->Broken() || !(DestRect() == FLooksPictureAt) || ColorToRGB(Color()) != FLooksBoardRGB) return false;
    TPreparedLook& look = *FPreparedLooks[it->second];
    // Made over the picture alone: the circle must still be where it was, and alone there.
    if (look.Taken || !(look.Bounds == Circle->BoundsRect()) || !(look.Part == Circle->PartOnParent()) || look.Strength != Circle->NormalStrength() ||
        look.RingRGB != ColorToRGB(Circle->RingColor()) || OverlapsAnother(Circle))
        return false;
    // The worker makes the looks last first; one it has not come to yet is made here, so that the
    // paint never waits for looks it has not reached.
    if (ClaimLook(look)) {
        try {
            MakeNormalLook(look, jpeg->Bitmap(), FLooksPictureAt, FLooksBoardRGB);
            look.Made = true;
        } catch (const std::exception&) {
            // A damaged photograph: the circle makes its looks as it would have without this one.
        }
        LookMade(look);
    }
    if (!look.Made) return false;
    Background.TakePixels(look.Background);
    Normal.TakePixels(look.Normal);
    look.Taken = true;
    return true;
}

int TBoardImage::PreparedLooksTaken() const {
    return static_cast<int>(std::count_if(FPreparedLooks.begin(), FPreparedLooks.end(),
                                          [](const auto& look) { return look->Taken; }));
}

void TBoardImage::ForgetPreparedLooks() {
    if (FLooksMade.valid()) FLooksMade.wait();
    FLooksMade = {};
    FPreparedLooks.clear();
    FPreparedIndex.clear();
}

TJPEGImage& TBoardImage::DoubleImage() {
    if (!FDoubleImage) {
        FDoubleImage = std::make_unique<TJPEGImage>();
        FDoubleImage->LoadFromBytes(std::vector<std::uint8_t>(FDoubleData.begin(), FDoubleData.end()));
    }
    return *FDoubleImage;
}

void TBoardImage::PictureChanged(TObject*) {
    ForgetPreparedLooks();
    ++FPictureVersion;
    int pw = FPicture->Width(), ph = FPicture->Height();
    if (AutoSize() && pw > 0 && ph > 0) SetBounds(Left(), Top(), pw, ph);
    TControlStyle style = ControlStyle();
    if (TGraphic* graphic = FPicture->Graphic()) {
        graphic->SetTransparent(FTransparent);
        bool opaque = !graphic->Transparent() && (FStretch || (pw >= Width() && ph >= Height()));
        if (opaque)
            style.Include(csOpaque);
        else
            style.Exclude(csOpaque);
        SetControlStyle(style);
        if (DoPaletteChange() && FDrawing) Repaint();
        // On an ordinary screen the photograph is drawn as it is: it is decoded on another core
        // from now on, while the rest of the program starts.
        if (auto* jpeg = dynamic_cast<TJPEGImage*>(graphic);
            jpeg && !ComponentState().Contains(csDesigning) && Screen && Screen->PixelRatio() == 1.0)
            jpeg->DecodeAhead();
    } else {
        SetControlStyle(style.Exclude(csOpaque));
    }
    if (!FDrawing) Invalidate();
}

bool TBoardImage::DoPaletteChange() {
    TGraphic* graphic = FPicture->Graphic();
    if (!Visible() || ComponentState().Contains(csLoading) || !graphic || !graphic->PaletteModified()) return false;
    // Graphics on this platform carry no palette: the change is handled as soon as it is seen.
    return false;
}
