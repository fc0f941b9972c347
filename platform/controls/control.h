// TControl: the base of everything that has a place on the screen.
#pragma once

#include "platform/graphics/graphics.h"
#include "platform/objects/component.h"
#include "platform/objects/types.h"

#include <optional>
#include <string>

class TWinControl;
class TCanvas;

class TPopupMenu;

using TMouseEvent = TMethod<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TMethod<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Asked before a control takes a new size: the handler may change the size, or refuse it.
using TCanResizeEvent = TMethod<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
// Asked for the limits that the new size must keep; the handler may change them.
using TConstrainedResizeEvent =
    TMethod<void(TObject* Sender, int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight)>;

// The smallest and largest size a control may take; 0 leaves that side without a limit.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
    bool operator==(const TSizeConstraints&) const = default;
};

// The reading order of a control's text. The program lays everything out left to right; the
// setting is kept for the control and its children to read.
enum class TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
using enum TBiDiMode;

enum class TControlStyleFlag { csOpaque, csAcceptsControls, csReplicatable };
using enum TControlStyleFlag;
using TControlStyle = TSet<TControlStyleFlag>;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    std::string ClassName() const override { return "TControl"; }

    // --- parent and stacking
    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    void SetParentComponent(TComponent& AParent) override;
    // Moves the control to the end of its parent's list, in front of its siblings of the same kind.
    void BringToFront();
    void SendToBack();

    // --- bounds; Left and Top are relative to the parent's client area
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
    // Converts between the control's client coordinates and the screen.
    virtual TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    // --- alignment and sizing
    TAlign Align() const { return FAlign; }
    virtual void SetAlign(TAlign v);
    TAnchors Anchors() const { return FAnchors; }
    virtual void SetAnchors(TAnchors v);
    // Re-places the control inside a parent client area of the given size, as its anchors say.
    void ApplyAnchors(int ParentWidth, int ParentHeight);
    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool v);
    // Asked when AutoSize is on: may propose a new size; answers whether sizing is allowed.
    virtual bool CanAutoSize(int& NewWidth, int& NewHeight);
    void AdjustSize();
    // The limits of the control's size; setting them brings the present size within them.
    const TSizeConstraints& Constraints() const { return FConstraints; }
    virtual void SetConstraints(const TSizeConstraints& v);

    // --- appearance and state
    // A TWinControl, with a window of its own.
    bool Windowed() const { return FWindowed; }
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible and every parent visible too.
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool v);
    TColor Color() const { return FColor; }
    virtual void SetColor(TColor v);
    TFont& Font() { return FFont; }
    // Whether the control takes its parent's font; on by default, off once the font is set.
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool v);
    const std::string& Caption() const { return FCaption; }
    virtual void SetCaption(const std::string& v);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& v) { FHint = v; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool v) { FShowHint = v; }
    int Cursor() const { return FCursor; }
    void SetCursor(int v) { FCursor = v; }
    // The reading order: the control's own, or its parent's while ParentBiDiMode is on (the default).
    TBiDiMode BiDiMode() const;
    void SetBiDiMode(TBiDiMode v);
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool v) { FParentBiDiMode = v; }
    // The menu shown when the control is right-clicked or the menu key is pressed over it.
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* v);
    // The popup menu of the control or, without one, of its nearest parent that has one.
    TPopupMenu* ContextMenu() const;
    TControlStyle ControlStyle() const { return FControlStyle; }
    virtual void SetControlStyle(TControlStyle v) { FControlStyle = v; }

    // --- painting
    // Requests a repaint of the control through the message loop.
    virtual void Invalidate();
    // Repaints at once where the platform allows it, else as Invalidate.
    virtual void Repaint();

    // --- messages
    std::intptr_t Perform(unsigned Msg, std::intptr_t WParam, std::intptr_t LParam);
    virtual void WndProc(TMessage& Message);

    // --- events
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;
    TCanResizeEvent OnCanResize;
    TConstrainedResizeEvent OnConstrainedResize;

    virtual void Click();
    // The layer's input entry points; they raise the events above.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);

    // --- keyboard
    // Whether a windowless control can hold the keyboard focus within its parent; a windowed one
    // takes the focus through its own window.
    virtual bool Focusable() const { return false; }
    // A key pressed while the control has the focus; a handler that uses the key sets it to 0.
    // Space and Return perform the control's default action, when it has one.
    virtual void KeyDown(std::uint16_t& Key, TShiftState Shift);

    // The order in which controls were made, which no restacking changes.
    std::uint64_t Serial() const { return FSerial; }

    // --- accessibility: what the control is to assistive technology
    virtual TAccessibleRole AccessibleRole() const { return arAuto; }
    // The name set for the control, else what the class says of itself.
    virtual std::string AccessibleName() const { return FAccessibleName; }
    void SetAccessibleName(const std::string& v);
    // The description set for the control, else what the class says of itself.
    virtual std::string AccessibleDescription() const { return FAccessibleDescription; }
    void SetAccessibleDescription(const std::string& v);
    virtual std::string AccessibleValue() const { return {}; }
    virtual TAccessibleState AccessibleState() const { return {}; }
    // The number the control stands for, where it stands for one (a windowless control only).
    virtual std::optional<TAccessibleRange> AccessibleRange() const { return std::nullopt; }
    // The one action ("press") that a control may offer; by default it clicks the control's middle.
    virtual bool HasDefaultAction() const { return false; }
    virtual void DoDefaultAction();
    // Tells assistive technology that something it reads from the control has changed.
    void AccessibleChanged(TAccessibleChange What);
    // Hands a changed accessible name on to the control's window, where the toolkit reads it.
    virtual void AccessibleNameChanged() {}

protected:
    // Message handlers, named after their messages.
    virtual void CMMouseEnter(TMessage& Message);
    virtual void CMMouseLeave(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

    // Told after the bounds changed.
    virtual void BoundsChanged(const TRect& OldBounds);
    // Settles a new size before it is taken: OnCanResize may change or refuse it, then the
    // constraints (as OnConstrainedResize leaves them) limit it. False keeps the present size.
    virtual bool CheckNewSize(int& NewWidth, int& NewHeight);
    // A control that places itself in its parent (a picture kept centred) does it here. Called when
    // the control's window is shown and whenever the shown parent's size changes, so that the
    // control is in its place before it is painted.
    virtual void PlaceInParent() {}
    virtual void VisibleChanged() {}
    virtual void FontChanged() { Invalidate(); }
    void OnFontChange(TObject*);
    // Remembers the distances that the anchors keep, against the parent's present client size.
    void UpdateAnchorRules();

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TWinControl* FParent = nullptr;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    bool FAutoSize = false;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clBtnFace;
    TFont FFont;
    std::string FCaption;
    std::string FHint;
    std::string FAccessibleName;
    std::string FAccessibleDescription;
    bool FShowHint = false;
    int FCursor = 0;
    TControlStyle FControlStyle;
    TSizeConstraints FConstraints;
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
    TPopupMenu* FPopupMenu = nullptr;
    bool FParentFont = true;
    bool FTakingParentFont = false;
    // The anchors' reference: left (or centre, or width) and top (or centre, or height), and the
    // parent's client size when they were taken.
    TPoint FAnchorRules;
    TPoint FOriginalParentSize;
    bool FAnchoring = false;
    bool FWindowed = false; // a TWinControl: known without a cast while the control is destroyed
    std::uint64_t FSerial = 0;

    friend class TWinControl;
};

// Registers the properties that every control publishes.
void RegisterControlClasses();
