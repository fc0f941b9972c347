// TBoardImage: the photograph of the card, kept centred in its window, carrying the highlight circles.
#pragma once

#include "board_highlight.h"
#include "look_making.h"
#include "platform/controls/custom_panel.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/picture.h"

#include <future>
#include <memory>
#include <vector>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class TBoardHighlight;
class TMainMenu;

// Starts the guided tour at the board image's First circle; sent synchronously, both parameters 0.
constexpr unsigned WM_STARTTOUR = WM_USER + 162;

class TBoardImage : public TCustomPanel {
public:
    explicit TBoardImage(TComponent* AOwner);
    ~TBoardImage() override;
    std::string ClassName() const override { return "TBoardImage"; }

    TPicture& Picture() { return *FPicture; }
    // Copies the given picture into the owned one.
    void SetPicture(const TPicture& Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    bool Center() const { return FCenter; }
    void SetCenter(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool Scale() const { return FScale; }
    void SetScale(bool Value);
    bool CenterOnForm() const { return FCenterOnForm; }
    void SetCenterOnForm(bool Value) { FCenterOnForm = Value; }

    // --- high-density screens
    // The same photograph at twice the size, as JPEG data that outlives the board image (a
    // resource); decoded only where a screen of more than one device pixel to the pixel shows it.
    void SetDoublePicture(std::string_view JpegData);
    // The picture as it is drawn on a screen of the given pixel ratio, at device resolution: the
    // double-size photograph, scaled smoothly when the ratio is not 2. None at a ratio of 1, without
    // a double-size photograph, or when it cannot be decoded; the photograph is then drawn as ever.
    const TBitmap* DevicePicture(double Ratio);
    // --- made ahead of the first paint
    // Before its window is first painted, the board has the photograph decoded on another core
    // (from when it is loaded, on an ordinary screen; from when the window is shown, on a
    // high-density one) and, on an ordinary screen, the normal looks of the circles that paint
    // will draw (those on the shown part of the board that overlap no other) made there too.
    // A circle takes its look at its first paint if nothing it depends on has changed since;
    // answers whether it did, and hands over the look and what lies under it.
    bool TakePreparedLook(TBoardHighlight* Circle, double Ratio, TBitmap& Background, TBitmap& Normal);
    // How many circles had a look made ahead, and how many took it.
    int PreparedLooks() const { return static_cast<int>(FPreparedLooks.size()); }
    int PreparedLooksTaken() const;

    // The circle at which the guided tour starts, and the menu bar the circles extend.
    TBoardHighlight* First() const { return FFirst; }
    void SetFirst(TBoardHighlight* Value);
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);

    // Left and Top as the description put them, recorded before the first centring.
    int DesignLeft() const { return FDesignLeft; }
    int DesignTop() const { return FDesignTop; }

    // The rectangle the picture is drawn into, in client coordinates.
    TRect DestRect();
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    // Records the design position the first time, then centres the image in its parent. Done when
    // the image is shown and whenever its parent changes size, so that it is in place before it is
    // painted, and again at every paint.
    void PlaceInParent() override;
    void Paint() override;

    // --- circles that nest or overlap
    // The mouse finds the circle a user points at: of the circles whose rectangles hold the
    // point, the frontmost, or the smallest circle lying inside that one (a pin inside a
    // connector), however the circles were stacked since.
    TControl* ControlAtPos(TPoint p) const override;
    // The stacking order, except that a circle lying inside another is painted after it.
    std::vector<TControl*> PaintOrder() const override;
    // Whether another shown circle's rectangle overlaps this circle's, and which ones do.
    bool OverlapsAnother(const TControl* Circle) const;
    const std::vector<TControl*>& OverlappingCircles(const TControl* Circle) const;
    // The circles of the board with the circle's title and kind (the circle among them, if it is one
    // of the board's), in the board's order; kept until a circle is added, removed or restacked, or
    // one's title or kind changes (CircleGroupChanged).
    const std::vector<TBoardHighlight*>& GroupOf(const TBoardHighlight* Circle) const;
    void CircleGroupChanged() { FGroups.reset(); }
    // What lies under the circles, as a stamp that changes when the picture, where it is drawn or
    // the board's colour changes: looks made over another stamp are made again.
    std::uint64_t UnderStamp();
    // Where the child stands in the paint order (lower is painted first).
    int PaintPosition(const TControl* Child) const;
    // The circles that overlap the circle and are painted before it, in the order they are painted.
    std::vector<TControl*> OverlappingPaintedBefore(const TControl* Circle) const;

    // --- keyboard and assistive technology
    // The photograph is an image; without a name of its own it is "Photograph of the card".
    TAccessibleRole AccessibleRole() const override { return arImage; }
    std::string AccessibleName() const override;
    // The arrow keys follow the kind menus: each kind in the menu bar's order, each circle in its
    // entry's place; circles that have no entry come after, in the order they were made.
    std::vector<TControl*> FocusOrder() const override;

protected:
    // A circle added, removed, moved, resized, shown, hidden or restacked: the layering and the
    // paint order are worked out again when next asked for.
    void ChildLayoutChanged(TControl*) override {
        FLayering.Valid = false;
        FPaintOrder.reset();
        FGroups.reset();
    }
    // Once the whole description is read (First and Menu set too), every circle takes its entry
    // in its kind menu, in the board's order: the menus and the tour hold every circle, whatever
    // part of the board is ever painted.
    void Loaded() override;
    void WndProc(TMessage& Message) override;
    // Forgets a First circle or a menu that goes away before the board image.
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Enters, clicks and leaves the First circle, as the mouse would.
    void WMStartTour(TMessage& Message);
    void PictureChanged(TObject* Sender);
    // Starts decoding the photograph that the first paint will draw (at the window's pixel ratio).
    void WindowShown() override;
    // Palette realisation; a true-colour display never needs it.
    bool DoPaletteChange();

private:
    // How the shown circles lie on each other, worked out again only after a circle was added,
    // removed, moved, resized, shown or hidden.
    struct TLayering {
        bool Valid = false;
        std::unordered_map<const TControl*, int> Depth; // how many circles it lies inside
        std::unordered_map<const TControl*, std::vector<TControl*>> Neighbours; // the circles it overlaps
    };
    const TLayering& Layering() const;
    mutable TLayering FLayering;
    // The paint order and each child's place in it, kept until the layout changes.
    mutable std::unique_ptr<std::vector<TControl*>> FPaintOrder;
    mutable std::unordered_map<const TControl*, int> FPaintPositions;
    std::uint64_t FPictureVersion = 0;
    mutable std::unique_ptr<std::unordered_map<std::string, std::vector<TBoardHighlight*>>> FGroups;
    static std::string GroupKey(const TBoardHighlight* Circle);
    std::unique_ptr<TPicture> FPicture;
    std::string_view FDoubleData;
    std::unique_ptr<TBitmap> FDoubleBitmap; // decoded, at twice the picture's size
    std::unique_ptr<TBitmap> FDeviceBitmap; // scaled to the device size of the last other ratio asked for
    std::unique_ptr<TJPEGImage> FDoubleImage; // the double-size photograph while it is decoded
    std::vector<std::unique_ptr<TPreparedLook>> FPreparedLooks;
    std::unordered_map<const TBoardHighlight*, size_t> FPreparedIndex; // where each circle's look is
    std::shared_future<void> FLooksMade;
    TRect FLooksPictureAt;
    TColor FLooksBoardRGB = 0;
    // Waits for the looks made ahead, and forgets them.
    void ForgetPreparedLooks();
    // The double-size photograph to decode, made from its data when first asked for.
    TJPEGImage& DoubleImage();
    bool FDoubleBroken = false;
    bool FStretch = false;
    bool FCenter = false;
    bool FTransparent = false;
    bool FScale = true;
    bool FCenterOnForm = true;
    TBoardHighlight* FFirst = nullptr;
    TMainMenu* FMenu = nullptr;
    bool FDrawing = false;
    bool FDesignPosSaved = false;
    int FDesignLeft = 0;
    int FDesignTop = 0;
};
