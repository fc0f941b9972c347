// TWinControl: a control with a window of its own that can hold child controls.
#pragma once

#include "control.h"
#include "platform/graphics/canvas.h"

#include <vector>

class QWidget;
class QEvent;
class QPainter;
class QRect;

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    std::string ClassName() const override { return "TWinControl"; }

    // --- children: graphic controls first, then windowed ones, each in stacking order
    int ControlCount() const { return static_cast<int>(FControls.size() + FWinControls.size()); }
    TControl* Controls(int Index) const;
    // The windowless child that the mouse finds at p (client coordinates): the frontmost visible,
    // enabled one whose rectangle holds the point, or none.
    virtual TControl* ControlAtPos(TPoint p) const;
    // The order in which the windowless children are painted over the control, back to front:
    // their stacking order.
    virtual std::vector<TControl*> PaintOrder() const { return FControls; }
    // Told when a child was added or removed, moved or resized, shown or hidden.
    virtual void ChildLayoutChanged(TControl*) {}

    // Places the aligned children (top, bottom, left, right, then client) and moves the others as
    // their anchors say; run whenever the client area changes size.
    void AlignControls();
    // Lets every child place itself (PlaceInParent) while this control's window is shown.
    void PlaceChildren();

    // --- painting
    TCanvas& Canvas() { return FCanvas; }
    // Draws the control's own face; the graphic children are drawn over it afterwards.
    virtual void Paint() {}
    void Invalidate() override;
    void Repaint() override;
    // Requests a repaint of part of the client area.
    void InvalidateRect(const TRect& r);

    // Whether the control is drawn with sunken three-dimensional edges (the default) or flat ones:
    // its own setting, or its parent's while ParentCtl3D is on (the default).
    bool Ctl3D() const;
    void SetCtl3D(bool v);
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool v);

    // --- focus
    // The place in the parent's tab order, from 0; setting it moves the control to that place.
    int TabOrder() const;
    void SetTabOrder(int v);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v);
    virtual bool CanFocus() const;
    virtual void SetFocus();
    bool Focused() const;
    // The windowless child that holds the focus while this control has it, or none. A control with
    // focusable windowless children takes the focus from the Tab key; the arrow keys, Home and End
    // move it among them, and the other keys go to the focused child.
    TControl* FocusedChild() const { return FFocusedChild; }
    // Refuses a control that is not a focusable child of this one.
    void SetFocusedChild(TControl* c);
    // The focusable windowless children in the order the arrow keys follow: child order by default.
    virtual std::vector<TControl*> FocusOrder() const;
    // Whether focus marks are drawn: from the first key the user presses to the next mouse click.
    static bool KeyboardCues();
    static void SetKeyboardCues(bool v);
    // Turns the cues on at every key press and off at every mouse click, in any window.
    static void WatchKeyboardCues();
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    // The windowless children that assistive technology sees, in the order they were made.
    std::vector<TControl*> AccessibleChildren() const;
    // The name of the window the control is in, for controls that are named after it.
    std::string WindowAccessibleName() const;
    void AccessibleNameChanged() override;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // --- overrides
    void SetVisible(bool v) override;
    void SetEnabled(bool v) override;
    void SetColor(TColor v) override;
    void SetControlStyle(TControlStyle v) override;
    TPoint ClientToScreen(TPoint p) const override;

    // --- the window
    bool HandleAllocated() const { return FWidget != nullptr; }
    // The control's outer window, made on first use.
    QWidget* Widget();
    // The window that holds the children and is painted; the outer window unless a class says otherwise.
    virtual QWidget* ClientWidget();
    // Device pixels to a pixel of the screen the window is on (2 on a screen scaled to 200 %); 1
    // while the control has no window.
    double PixelRatio() const;
    // Entry points for the layer's event peers.
    bool HandleWidgetEvent(QEvent* e);
    void PaintWidget(QPainter& painter, const QRect& dirty);

protected:
    // Passes a new font on to the children that take their parent's font.
    void FontChanged() override;
    // Moves the window; a windowed control repaints itself, so the parent needs no repaint.
    void BoundsChanged(const TRect& OldBounds) override;
    // Told when the control's window is shown, a moment before its first paint: the time to start
    // work that the paint will need.
    virtual void WindowShown() {}
    // Makes the control's window; the default window paints through Paint.
    virtual QWidget* CreateWidget(QWidget* parentWidget);
    // Applies the stored state to a new window.
    virtual void InitWidget();
    void DestroyWidget();
    // Deletes the windows of the control and of all its windowed children and theirs.
    void DestroyWidgetTree();
    void UpdateGeometry();
    // Called when the children's window must follow a new parent.
    void AttachChildWidget(TWinControl* child);
    void ApplyTabOrder();
    // A control that has focusable windowless children is a tab stop.
    void UpdateFocusPolicy();

    // The children that have no window of their own, in stacking order (the last in front).
    const std::vector<TControl*>& GraphicControls() const { return FControls; }

    QWidget* FWidget = nullptr;
    bool FTabStop = false;
    bool FCtl3D = true;
    bool FParentCtl3D = true;

private:
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);
    void SetHoverControl(TControl* c);
    TControl* MouseTarget(TPoint p) const;
    // The key being delivered went first to a window inside this control's, which had the focus.
    bool KeyFromChildWindow() const;
    // Picks a focused child when there is none that can hold the focus.
    void EnsureFocusedChild();
    // Tells assistive technology of the focused child once the toolkit has told of this window.
    void AnnounceFocusedChildLater();

    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FWinControls;
    TControlCanvas FCanvas;
    int FTabOrder = -1;                  // wanted place while the control has no parent
    std::vector<TWinControl*> FTabList; // the windowed children in tab order
    TControl* FHoverControl = nullptr;
    TControl* FCaptureControl = nullptr;
    TControl* FFocusedChild = nullptr;

    friend class TControl;
};
