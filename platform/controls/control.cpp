/*
 * Keeps a control's place among its siblings, its bounds and its anchoring, and turns its settings
 * into repaint requests made through the parent's InvalidateRect. Every change of place or size
 * goes through SetBounds: CheckNewSize settles the size, UpdateAnchorRules retakes the anchor
 * distances unless ApplyAnchors is moving the control, and BoundsChanged repaints the old and new
 * areas and tells the parent. ApplyAnchors needs rules taken earlier against a sized parent, and
 * takes them first when there are none. The parent's font is copied in while ParentFont is on, and
 * FTakingParentFont tells that copy apart from a font set by the user.
 */
#include "control.h"

#include "accessibility.h"
#include "menus.h"
#include "platform/objects/exception.h"
#include "win_control.h"

#include <QWidget>
#include <algorithm>

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    // Counts up from 1, so a made control never has the default serial 0.
    static std::uint64_t made = 0;
    FSerial = ++made;
    FFont.OnChange = TNotifyEvent::Of<&TControl::OnFontChange>(this);
}

// The control drops out of its popup menu's users, its parent's lists and assistive technology
// before its members go.
TControl::~TControl() {
    if (FPopupMenu) FPopupMenu->RemoveUser(this);
    if (FParent) FParent->RemoveControl(this);
    Accessibility::ControlGone(this);
}

void TControl::KeyDown(std::uint16_t& Key, TShiftState) {
    // Without a default action the key is left unchanged, for other handlers to use.
    if ((Key == VK_SPACE || Key == VK_RETURN) && HasDefaultAction()) {
        Key = 0;
        DoDefaultAction();
    }
}

// Plays a whole left click at the middle: a 145×21 box gets down and up at (72, 10), then Click,
// as a real click would.
void TControl::DoDefaultAction() {
    const int x = FWidth / 2, y = FHeight / 2;
    MouseDown(mbLeft, {ssLeft}, x, y);
    MouseUp(mbLeft, {}, x, y);
    Click();
}

void TControl::SetAccessibleName(const std::string& v) {
    if (v == FAccessibleName) return;
    FAccessibleName = v;
    // The window learns the new name before assistive technology is told to read it again.
    AccessibleNameChanged();
    AccessibleChanged(acName);
}

void TControl::SetAccessibleDescription(const std::string& v) {
    if (v == FAccessibleDescription) return;
    FAccessibleDescription = v;
    AccessibleChanged(acDescription);
}

void TControl::AccessibleChanged(TAccessibleChange What) { Accessibility::Changed(this, What); }

void TControl::SetParentComponent(TComponent& AParent) {
    auto* container = dynamic_cast<TWinControl*>(&AParent);
    // A control can be loaded only into a windowed control.
    if (!container) throw EReadError(MessageName(AParent.Name()) + " cannot hold the control " + MessageName(Name()));
    SetParent(container);
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent) return;
    if (AParent == this) throw Exception("A control cannot be its own parent");
    if (FParent) {
        // A windowless control is painted by its parent, so the area it leaves must be repainted
        // there.
        if (!dynamic_cast<TWinControl*>(this)) FParent->InvalidateRect(BoundsRect());
        FParent->RemoveControl(this); // which tells the parent its layout changed
    }
    FParent = nullptr;
    if (AParent) {
        AParent->InsertControl(this);
        AParent->ChildLayoutChanged(this);
        if (FParentFont) {
            // Keeps OnFontChange, should Assign raise it, from turning ParentFont off.
            FTakingParentFont = true;
            FFont.Assign(AParent->Font());
            FTakingParentFont = false;
        }
        // The distances the anchors keep are measured again against the new parent's client size.
        UpdateAnchorRules();
    }
}

void TControl::SetParentFont(bool v) {
    FParentFont = v;
    if (v && FParent) {
        FTakingParentFont = true;
        FFont.Assign(FParent->Font());
        FTakingParentFont = false;
    }
}

void TControl::OnFontChange(TObject*) {
    // A font change from anywhere but the parent ends the inheriting.
    if (!FTakingParentFont) FParentFont = false;
    FontChanged();
}

void TControl::BringToFront() {
    if (FParent) {
        auto move = [this](auto& list) {
            auto it = std::find(list.begin(), list.end(), this);
            // Rotating one step moves the control to the end and keeps the others' order: [A, B,
            // C] with A brought forward is [B, C, A].
            if (it != list.end()) std::rotate(it, it + 1, list.end());
        };
        if (auto* w = dynamic_cast<TWinControl*>(this)) {
            move(FParent->FWinControls);
            if (w->HandleAllocated()) w->Widget()->raise();
        } else {
            // A windowless control is drawn in its parent's list order, so the parent lays out and
            // repaints.
            move(FParent->FControls);
            FParent->ChildLayoutChanged(this);
            Invalidate();
        }
    } else if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated()) {
        w->Widget()->raise();
    }
}

void TControl::SendToBack() {
    if (!FParent) return;
    auto move = [this](auto& list) {
        auto it = std::find(list.begin(), list.end(), this);
        // Moves the control to the front of the list: [A, B, C] with C sent back is [C, A, B].
        if (it != list.end()) std::rotate(list.begin(), it, it + 1);
    };
    if (auto* w = dynamic_cast<TWinControl*>(this)) {
        move(FParent->FWinControls);
        if (w->HandleAllocated()) w->Widget()->lower();
    } else {
        move(FParent->FControls);
        FParent->ChildLayoutChanged(this);
        Invalidate();
    }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (AWidth < 0) AWidth = 0;
    if (AHeight < 0) AHeight = 0;
    // A refused or changed size still lets the new position through.
    if ((AWidth != FWidth || AHeight != FHeight) && !CheckNewSize(AWidth, AHeight)) {
        AWidth = FWidth;
        AHeight = FHeight;
    }
    // Nothing is notified when nothing changed.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    TRect old = BoundsRect();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    // While the anchors move the control, the rules they are computed from must not be retaken.
    if (!FAnchoring) UpdateAnchorRules();
    BoundsChanged(old);
}

// Maxima apply before minima, so a minimum wins: Min 100, Max 50 and a width of 70 give 50, then
// 100.
bool TControl::CheckNewSize(int& NewWidth, int& NewHeight) {
    int w = NewWidth, h = NewHeight;
    bool resize = true;
    if (OnCanResize) OnCanResize(this, w, h, resize);
    if (!resize) return false;
    TSizeConstraints limits = FConstraints;
    if (OnConstrainedResize)
        OnConstrainedResize(this, limits.MinWidth, limits.MinHeight, limits.MaxWidth, limits.MaxHeight);
    if (limits.MaxWidth > 0) w = std::min(w, limits.MaxWidth);
    if (limits.MaxHeight > 0) h = std::min(h, limits.MaxHeight);
    if (limits.MinWidth > 0) w = std::max(w, limits.MinWidth);
    if (limits.MinHeight > 0) h = std::max(h, limits.MinHeight);
    NewWidth = std::max(0, w);
    NewHeight = std::max(0, h);
    return true;
}

void TControl::SetConstraints(const TSizeConstraints& v) {
    // A negative limit becomes 0, which means no limit.
    auto limit = [](int n) { return std::max(0, n); };
    const TSizeConstraints c{limit(v.MinWidth), limit(v.MinHeight), limit(v.MaxWidth), limit(v.MaxHeight)};
    if (c == FConstraints) return;
    FConstraints = c;
    int w = FWidth, h = FHeight;
    // The present size, brought within the new limits.
    if (CheckNewSize(w, h) && (w != FWidth || h != FHeight)) SetBounds(FLeft, FTop, w, h);
}

TBiDiMode TControl::BiDiMode() const {
    // The mode is inherited up the chain until a control with ParentBiDiMode off or no parent.
    if (FParentBiDiMode && FParent) return static_cast<const TControl*>(FParent)->BiDiMode();
    return FBiDiMode;
}

void TControl::SetBiDiMode(TBiDiMode v) {
    FBiDiMode = v;
    // Setting a mode ends the inheriting, as setting a font does.
    FParentBiDiMode = false;
}

void TControl::SetPopupMenu(TPopupMenu* v) {
    if (v == FPopupMenu) return;
    // The menu's list of users follows the control: it leaves the old menu and joins the new one.
    if (FPopupMenu) FPopupMenu->RemoveUser(this);
    FPopupMenu = v;
    if (FPopupMenu) FPopupMenu->AddUser(this);
}

TPopupMenu* TControl::ContextMenu() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (c->FPopupMenu) return c->FPopupMenu;
    return nullptr;
}

// Right alone keeps the left edge, both sides keep the width, and neither keeps the centre.
void TControl::UpdateAnchorRules() {
    if (!FParent) return;
    int pw = FParent->ClientWidth(), ph = FParent->ClientHeight();
    if (FAnchors.Contains(akRight))
        FAnchorRules.X = FAnchors.Contains(akLeft) ? FWidth : FLeft;
    else
        FAnchorRules.X = FLeft + FWidth / 2;
    if (FAnchors.Contains(akBottom))
        FAnchorRules.Y = FAnchors.Contains(akTop) ? FHeight : FTop;
    else
        FAnchorRules.Y = FTop + FHeight / 2;
    FOriginalParentSize = {pw, ph};
}

namespace {
// One direction of the anchoring: a side anchored on both ends stretches; anchored on the far end
// only, it keeps its distance to that end; anchored on neither, its centre keeps its fraction of
// the parent's size.
void AnchorAxis(bool nearEnd, bool farEnd, int rule, int original, int parentSize, int& position, int& size) {
    if (farEnd) {
        if (nearEnd)
            size = parentSize - (original - rule);
        else
            position = rule + (parentSize - original);
    } else if (!nearEnd) {
        // Centre 120 in 400 becomes 240 in 800, less half the size; the 64-bit product keeps large
        // values from overflowing.
        position = static_cast<int>(static_cast<long long>(rule) * parentSize / original) - size / 2;
    }
}
} // namespace

void TControl::ApplyAnchors(int ParentWidth, int ParentHeight) {
    // A zero original size means the rules were never taken against a sized parent; they are taken
    // now, nothing is moved, and the centre rule never divides by zero.
    if (FOriginalParentSize.X <= 0 || FOriginalParentSize.Y <= 0) {
        UpdateAnchorRules();
        return;
    }
    int left = FLeft, top = FTop, width = FWidth, height = FHeight;
    AnchorAxis(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), FAnchorRules.X, FOriginalParentSize.X, ParentWidth,
               left, width);
    AnchorAxis(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), FAnchorRules.Y, FOriginalParentSize.Y,
               ParentHeight, top, height);
    FAnchoring = true;
    SetBounds(left, top, width, height);
    FAnchoring = false;
}

void TControl::BoundsChanged(const TRect& OldBounds) {
    if (FParent) {
        // The old area is repainted too, so nothing of the control is left behind there.
        FParent->InvalidateRect(OldBounds);
        FParent->InvalidateRect(BoundsRect());
        FParent->ChildLayoutChanged(this);
    }
    // A move alone raises no OnResize.
    if (OldBounds.Width() != FWidth || OldBounds.Height() != FHeight)
        if (OnResize) OnResize(this);
}

TPoint TControl::ClientToScreen(TPoint p) const {
    TPoint q{p.X + FLeft, p.Y + FTop};
    // Each parent adds its own offset until a control with no parent is reached.
    return FParent ? FParent->ClientToScreen(q) : q;
}

TPoint TControl::ScreenToClient(TPoint p) const {
    TPoint origin = ClientToScreen({0, 0});
    return {p.X - origin.X, p.Y - origin.Y};
}

void TControl::SetAlign(TAlign v) {
    if (v == FAlign) return;
    FAlign = v;
    // Alignment is kept by the parent, which places all its children again.
    if (FParent) FParent->AlignControls();
}

void TControl::SetAnchors(TAnchors v) {
    if (v == FAnchors) return;
    FAnchors = v;
    UpdateAnchorRules();
}

void TControl::SetAutoSize(bool v) {
    if (v == FAutoSize) return;
    FAutoSize = v;
    // Turning AutoSize off keeps the present size.
    if (v) AdjustSize();
}

bool TControl::CanAutoSize(int&, int&) { return true; }

void TControl::AdjustSize() {
    // Sizing waits while the control is being loaded.
    if (!FAutoSize || ComponentState().Contains(csLoading)) return;
    int w = FWidth, h = FHeight;
    // The default CanAutoSize leaves the size as it is, so SetBounds changes nothing.
    if (CanAutoSize(w, h)) SetBounds(FLeft, FTop, w, h);
}

void TControl::SetVisible(bool v) {
    if (v == FVisible) return;
    FVisible = v;
    if (FParent) {
        // The area is repainted whether the control appears or vanishes there.
        FParent->InvalidateRect(BoundsRect());
        FParent->ChildLayoutChanged(this);
    }
    VisibleChanged();
}

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FVisible) return false;
    return true;
}

void TControl::SetEnabled(bool v) {
    if (v == FEnabled) return;
    FEnabled = v;
    Invalidate();
}

void TControl::SetColor(TColor v) {
    if (v == FColor) return;
    FColor = v;
    Invalidate();
}

void TControl::SetCaption(const std::string& v) {
    if (v == FCaption) return;
    FCaption = v;
    Invalidate();
}

void TControl::Invalidate() {
    // A hidden or parentless control asks for no repaint.
    if (FParent && FVisible) FParent->InvalidateRect(BoundsRect());
}

void TControl::Repaint() { Invalidate(); }

std::intptr_t TControl::Perform(unsigned Msg, std::intptr_t WParam, std::intptr_t LParam) {
    // Dispatched at once through WndProc; the result starts at 0 for a message no handler answers.
    TMessage m{Msg, WParam, LParam, 0};
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER: CMMouseEnter(Message); break;
    case CM_MOUSELEAVE: CMMouseLeave(Message); break;
    // Other messages go to DefaultHandler, which does nothing at this level.
    default: DefaultHandler(Message); break;
    }
}

void TControl::DefaultHandler(TMessage&) {}

// A child's enter and leave notices are passed to the parent, with the child in LParam,
// so that a window learns when the mouse moves off any of its controls.
void TControl::CMMouseEnter(TMessage& Message) {
    // LParam 0 means the notice begins here; above that, the child it began at is passed along, so
    // a form learns of a button inside a panel.
    if (FParent) FParent->Perform(CM_MOUSEENTER, 0, Message.LParam ? Message.LParam : reinterpret_cast<std::intptr_t>(this));
}

void TControl::CMMouseLeave(TMessage& Message) {
    if (FParent) FParent->Perform(CM_MOUSELEAVE, 0, Message.LParam ? Message.LParam : reinterpret_cast<std::intptr_t>(this));
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}
