#include "win_control.h"

#include "accessibility.h"
#include "graphic_control.h"
#include "held_keys.h"
#include "menus.h"
#include "platform/graphics/qt_util.h"
#include "platform/objects/exception.h"
#include "pointer_notice.h"
#include "widget_peer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {
TShiftState ShiftFrom(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
    TShiftState s;
    if (mods & Qt::ShiftModifier) s.Include(ssShift);
    if (mods & Qt::AltModifier) s.Include(ssAlt);
    if (mods & Qt::ControlModifier) s.Include(ssCtrl);
    if (buttons & Qt::LeftButton) s.Include(ssLeft);
    if (buttons & Qt::RightButton) s.Include(ssRight);
    if (buttons & Qt::MiddleButton) s.Include(ssMiddle);
    return s;
}

// The virtual key of a key the layer's controls handle, or 0.
std::uint16_t KeyFrom(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    default: return 0;
    }
}

bool KeyboardCuesOn = false;

bool ButtonFrom(Qt::MouseButton b, TMouseButton& out) {
    switch (b) {
    case Qt::LeftButton: out = mbLeft; return true;
    case Qt::RightButton: out = mbRight; return true;
    case Qt::MiddleButton: out = mbMiddle; return true;
    default: return false;
    }
}
} // namespace

// ---------------------------------------------------------------- peer

TWidgetPeer::TWidgetPeer(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
}

bool TWidgetPeer::event(QEvent* e) {
    bool handled = false;
    Protected(FControl, [&] { handled = FControl->HandleWidgetEvent(e); });
    return handled || QWidget::event(e);
}

void TWidgetPeer::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    FControl->PaintWidget(painter, e->rect());
}

// ---------------------------------------------------------------- control

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) { FWindowed = true; }

TWinControl::~TWinControl() {
    // The window goes first, with the children's windows: each is deleted where it stands, which
    // costs the toolkit a step, where taking it out of its window to keep it costs a walk over the
    // whole window's focus chain (n squared steps for a window of n children).
    DestroyWidgetTree();
    if (FParent) FParent->RemoveControl(this);
    // Children are only detached here; their owners free them, and one given a parent again makes
    // its window anew.
    while (!FWinControls.empty()) FWinControls.back()->SetParent(nullptr);
    while (!FControls.empty()) FControls.back()->SetParent(nullptr);
}

TControl* TWinControl::Controls(int Index) const {
    size_t i = static_cast<size_t>(Index);
    if (i < FControls.size()) return FControls[i];
    return FWinControls.at(i - FControls.size());
}

TControl* TWinControl::ControlAtPos(TPoint p) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (c->Visible() && c->Enabled() && c->BoundsRect().Contains(p)) return c;
    }
    return nullptr;
}

void TWinControl::InsertControl(TControl* c) {
    c->FParent = this;
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        FWinControls.push_back(w);
        FTabList.push_back(w);
        if (w->FTabOrder >= 0) {
            const int wanted = w->FTabOrder;
            w->FTabOrder = -1;
            w->SetTabOrder(wanted);
        }
        if (HandleAllocated() || w->HandleAllocated()) AttachChildWidget(w);
    } else {
        FControls.push_back(c);
        c->Invalidate();
        UpdateFocusPolicy();
    }
}

namespace {
// Takes the control out of the list, searching from the end: controls go most often in the
// reverse of the order they came, so that freeing a window's n children costs n steps, not n².
// Compared by address only: the control may be half destroyed already.
template <typename T>
T* EraseFromEnd(std::vector<T*>& list, const TControl* c) {
    auto it = std::find(list.rbegin(), list.rend(), c);
    if (it == list.rend()) return nullptr;
    T* found = *it;
    list.erase(std::next(it).base());
    return found;
}
} // namespace

void TWinControl::RemoveControl(TControl* c) {
    if (FHoverControl == c) FHoverControl = nullptr;
    if (FCaptureControl == c) FCaptureControl = nullptr;
    if (FFocusedChild == c) FFocusedChild = nullptr;
    if (!c->FWindowed) {
        EraseFromEnd(FControls, c);
    } else if (TWinControl* child = EraseFromEnd(FWinControls, c)) {
        EraseFromEnd(FTabList, c);
        if (child->FWidget) {
            child->FWidget->hide();
            child->FWidget->setParent(nullptr);
        }
    }
    c->FParent = nullptr;
    // Whatever this window keeps about how its children lie (a control being destroyed is only
    // taken out here) is now out of date.
    ChildLayoutChanged(c);
}

void TWinControl::AttachChildWidget(TWinControl* child) {
    if (!child->HandleAllocated()) {
        // A hidden child gets its window when it is first shown (or asked for it): a panel that
        // waits hidden until it is needed costs nothing at start-up.
        if (child->FVisible) child->Widget();
        return;
    }
    QWidget* client = ClientWidget();
    child->FWidget->setParent(client);
    child->InitWidget();
}

QWidget* TWinControl::Widget() {
    if (!FWidget) {
        QWidget* parentWidget = FParent ? FParent->ClientWidget() : nullptr;
        FWidget = CreateWidget(parentWidget);
        Accessibility::WindowMade(FWidget, this);
        InitWidget();
        for (TWinControl* child : FWinControls) AttachChildWidget(child);
        ApplyTabOrder();
    }
    return FWidget;
}

QWidget* TWinControl::ClientWidget() { return Widget(); }

QWidget* TWinControl::CreateWidget(QWidget* parentWidget) { return new TWidgetPeer(this, parentWidget); }

void TWinControl::InitWidget() {
    UpdateGeometry();
    FWidget->setAttribute(Qt::WA_OpaquePaintEvent, FControlStyle.Contains(csOpaque));
    FWidget->setEnabled(FEnabled);
    if (FParent) FWidget->setVisible(FVisible);
    UpdateFocusPolicy();
    AccessibleNameChanged();
}

// The toolkit's own windows read their accessible name from the window; the layer's windows ask
// the control.
void TWinControl::AccessibleNameChanged() {
    if (FWidget && !dynamic_cast<TWidgetPeer*>(FWidget) && !FWidget->isWindow()) {
        const std::string name = AccessibleName();
        if (!name.empty() || !FWidget->accessibleName().isEmpty()) FWidget->setAccessibleName(ToQString(name));
        Accessibility::NameToolkitParts(FWidget, name);
    }
}

void TWinControl::DestroyWidget() {
    delete FWidget;
    FWidget = nullptr;
}

void TWinControl::DestroyWidgetTree() {
    // The first child first: the toolkit finds it at the front of its parent's list at once.
    for (TWinControl* child : FWinControls) child->DestroyWidgetTree();
    DestroyWidget();
}

void TWinControl::UpdateGeometry() {
    if (FWidget) FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TWinControl::BoundsChanged(const TRect& OldBounds) {
    UpdateGeometry();
    if (OldBounds.Width() == FWidth && OldBounds.Height() == FHeight) return;
    AlignControls();
    PlaceChildren();
    if (OnResize) OnResize(this);
}

void TWinControl::PlaceChildren() {
    if (!FWidget || !FWidget->isVisible()) return;
    for (TControl* c : std::vector<TControl*>(FControls)) c->PlaceInParent();
    for (TWinControl* c : std::vector<TWinControl*>(FWinControls)) c->PlaceInParent();
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    if (FWidget) FWidget->setFont(ToQFont(FFont)); // the toolkit's own widgets draw their text with it
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->ParentFont()) continue;
        c->FTakingParentFont = true;
        c->Font().Assign(FFont);
        c->FTakingParentFont = false;
    }
}

void TWinControl::AlignControls() {
    TRect free = ClientRect();
    auto place = [&](TAlign align) {
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (c->Align() != align || !c->Visible()) continue;
            c->FAnchoring = true;
            switch (align) {
            case alTop:
                c->SetBounds(free.Left, free.Top, free.Width(), c->Height());
                free.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(free.Left, free.Bottom - c->Height(), free.Width(), c->Height());
                free.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(free.Left, free.Top, c->Width(), free.Height());
                free.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(free.Right - c->Width(), free.Top, c->Width(), free.Height());
                free.Right -= c->Width();
                break;
            case alClient: c->SetBounds(free.Left, free.Top, free.Width(), free.Height()); break;
            case alNone: break;
            }
            c->FAnchoring = false;
        }
    };
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) place(a);
    int w = ClientWidth(), h = ClientHeight();
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i)->Align() == alNone) Controls(i)->ApplyAnchors(w, h);
}

void TWinControl::SetVisible(bool v) {
    if (v == FVisible) return;
    FVisible = v;
    if (FWidget)
        FWidget->setVisible(v);
    else if (v && FParent && FParent->HandleAllocated()) {
        // Made now, the window joins its parent's tab chain in its place.
        FParent->AttachChildWidget(this);
        FParent->ApplyTabOrder();
    }
    VisibleChanged();
}

void TWinControl::SetEnabled(bool v) {
    if (v == FEnabled) return;
    FEnabled = v;
    if (FWidget) FWidget->setEnabled(v);
}

void TWinControl::SetColor(TColor v) {
    if (v == FColor) return;
    FColor = v;
    Invalidate();
}

void TWinControl::SetControlStyle(TControlStyle v) {
    FControlStyle = v;
    if (FWidget) FWidget->setAttribute(Qt::WA_OpaquePaintEvent, v.Contains(csOpaque));
}

TPoint TWinControl::ClientToScreen(TPoint p) const {
    if (FWidget) {
        QPoint q = FWidget->mapToGlobal(QPoint(p.X, p.Y));
        return {q.x(), q.y()};
    }
    return TControl::ClientToScreen(p);
}

void TWinControl::Invalidate() {
    if (FWidget) ClientWidget()->update();
}

void TWinControl::Repaint() {
    if (FWidget && ClientWidget()->isVisible()) ClientWidget()->repaint();
}

void TWinControl::InvalidateRect(const TRect& r) {
    if (FWidget) ClientWidget()->update(ToQRect(r));
}

int TWinControl::TabOrder() const {
    if (!FParent) return FTabOrder;
    const auto& list = FParent->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int v) {
    if (!FParent) {
        FTabOrder = v;
        return;
    }
    auto& list = FParent->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    const int place = std::clamp(v, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + place, this);
    FParent->ApplyTabOrder();
}

void TWinControl::SetTabStop(bool v) {
    FTabStop = v;
    if (FWidget) FWidget->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
    UpdateFocusPolicy();
}

void TWinControl::UpdateFocusPolicy() {
    if (!FWidget || FWidget->focusPolicy() == Qt::StrongFocus) return;
    for (TControl* c : FControls)
        if (c->Focusable()) {
            FWidget->setFocusPolicy(Qt::StrongFocus);
            return;
        }
}

// ---------------------------------------------------------------- windowless focus

bool TWinControl::KeyboardCues() { return KeyboardCuesOn; }

void TWinControl::SetKeyboardCues(bool v) {
    if (v == KeyboardCuesOn) return;
    KeyboardCuesOn = v;
    // Only the control with the focus shows a mark.
    auto* peer = dynamic_cast<TWidgetPeer*>(QApplication::focusWidget());
    TWinControl* holder = peer ? peer->Control() : nullptr;
    TControl* c = holder ? holder->FocusedChild() : nullptr;
    if (!c) return;
    c->Invalidate();
    // Assistive technology hears of a windowless control's focus only while its mark is shown: the
    // control that shows it now is announced, unless the key that turned the marks on moves the
    // focus (and so announces where it went) or takes it out of the window.
    if (v)
        QTimer::singleShot(0, peer, [holder, c] {
            if (KeyboardCuesOn && holder->Focused() && holder->FocusedChild() == c) Accessibility::FocusMoved(c);
        });
}

namespace {
// The windowless children that pass the test, in the order they were made.
template <typename Test>
std::vector<TControl*> ChildrenInMadeOrder(const std::vector<TControl*>& controls, Test test) {
    std::vector<TControl*> children;
    for (TControl* c : controls)
        if (test(c)) children.push_back(c);
    std::sort(children.begin(), children.end(), [](TControl* a, TControl* b) { return a->Serial() < b->Serial(); });
    return children;
}

// Turns the focus marks on at a key press and off at a mouse click, in whichever window.
class TCueWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) TWinControl::SetKeyboardCues(true);
        if (e->type() == QEvent::MouseButtonPress) TWinControl::SetKeyboardCues(false);
        return QObject::eventFilter(watched, e);
    }
};
} // namespace

void TWinControl::WatchKeyboardCues() {
    static QPointer<TCueWatch> watch; // goes with the toolkit's application object
    if (watch || !qApp) return;
    watch = new TCueWatch(qApp);
    qApp->installEventFilter(watch);
}

std::vector<TControl*> TWinControl::FocusOrder() const {
    return ChildrenInMadeOrder(FControls, [](TControl* c) { return c->Focusable(); });
}

std::vector<TControl*> TWinControl::AccessibleChildren() const {
    return ChildrenInMadeOrder(FControls, [](TControl* c) { return c->AccessibleRole() != arAuto; });
}

std::string TWinControl::WindowAccessibleName() const {
    const TWinControl* w = this;
    while (w->Parent()) w = w->Parent();
    return w == this ? std::string() : w->AccessibleName();
}

void TWinControl::SetFocusedChild(TControl* c) {
    if (c == FFocusedChild) return;
    if (c && (c->Parent() != this || !c->Focusable())) return;
    TControl* old = FFocusedChild;
    FFocusedChild = c;
    if (old) {
        old->Invalidate();
        old->AccessibleChanged(acState);
    }
    if (c) {
        c->Invalidate();
        if (Focused() && KeyboardCuesOn) Accessibility::FocusMoved(c);
    }
}

void TWinControl::EnsureFocusedChild() {
    if (FFocusedChild && FFocusedChild->Focusable()) return;
    std::vector<TControl*> order = FocusOrder();
    FFocusedChild = nullptr;
    SetFocusedChild(order.empty() ? nullptr : order.front());
}

void TWinControl::AnnounceFocusedChildLater() {
    QTimer::singleShot(0, FWidget, [this] {
        if (FFocusedChild && Focused() && KeyboardCuesOn) Accessibility::FocusMoved(FFocusedChild);
    });
}

void TWinControl::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    if (FFocusedChild && FFocusedChild->Focusable()) {
        FFocusedChild->KeyDown(Key, Shift);
        if (Key == 0) return;
    }
    if (Key != VK_LEFT && Key != VK_RIGHT && Key != VK_UP && Key != VK_DOWN && Key != VK_HOME && Key != VK_END) {
        TControl::KeyDown(Key, Shift);
        return;
    }
    std::vector<TControl*> order = FocusOrder();
    if (order.empty()) return;
    const int n = static_cast<int>(order.size());
    auto at = std::find(order.begin(), order.end(), FFocusedChild);
    int i = at == order.end() ? -1 : static_cast<int>(at - order.begin());
    switch (Key) {
    case VK_LEFT:
    case VK_UP: i = i <= 0 ? n - 1 : i - 1; break;
    case VK_RIGHT:
    case VK_DOWN: i = i < 0 || i == n - 1 ? 0 : i + 1; break;
    case VK_HOME: i = 0; break;
    default: i = n - 1; break;
    }
    Key = 0;
    SetFocusedChild(order[static_cast<size_t>(i)]);
}

// Qt's focus chain follows the tab order of the windowed children.
void TWinControl::ApplyTabOrder() {
    if (!FWidget) return;
    // Children still without a window (hidden ones) are left out of the chain until they have one.
    QWidget* previous = nullptr;
    for (TWinControl* child : FTabList) {
        if (!child->FWidget) continue;
        if (previous) QWidget::setTabOrder(previous, child->FWidget);
        previous = child->FWidget;
    }
}

double TWinControl::PixelRatio() const { return FWidget ? FWidget->devicePixelRatioF() : 1.0; }

bool TWinControl::CanFocus() const { return Showing() && FEnabled; }

void TWinControl::SetFocus() {
    if (FWidget) FWidget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return FWidget && FWidget->hasFocus(); }

TControl* TWinControl::MouseTarget(TPoint p) const {
    if (FCaptureControl) return FCaptureControl;
    TControl* c = ControlAtPos(p);
    return c ? c : const_cast<TWinControl*>(this);
}

void TWinControl::SetHoverControl(TControl* c) {
    if (c == FHoverControl) return;
    TControl* old = FHoverControl;
    FHoverControl = c;
    if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
    if (c) c->Perform(CM_MOUSEENTER, 0, 0);
}

bool TWinControl::Ctl3D() const { return FParentCtl3D && FParent ? FParent->Ctl3D() : FCtl3D; }

void TWinControl::SetCtl3D(bool v) {
    FParentCtl3D = false;
    if (v == FCtl3D) return;
    FCtl3D = v;
    Invalidate();
}

void TWinControl::SetParentCtl3D(bool v) {
    if (v == FParentCtl3D) return;
    FParentCtl3D = v;
    Invalidate();
}

bool TWinControl::HandleWidgetEvent(QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        TMouseButton button;
        if (!ButtonFrom(me->button(), button)) return false;
        QPoint pos = me->position().toPoint();
        TControl* target = MouseTarget({pos.x(), pos.y()});
        TShiftState shift = ShiftFrom(me->modifiers(), me->buttons());
        if (e->type() == QEvent::MouseButtonDblClick) shift.Include(ssDouble);
        if (target != this) FCaptureControl = target;
        target->MouseDown(button, shift, pos.x() - (target == this ? 0 : target->Left()),
                          pos.y() - (target == this ? 0 : target->Top()));
        if (e->type() == QEvent::MouseButtonDblClick && target->OnDblClick) target->OnDblClick(target);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        TMouseButton button;
        if (!ButtonFrom(me->button(), button)) return false;
        QPoint pos = me->position().toPoint();
        TControl* target = MouseTarget({pos.x(), pos.y()});
        if (me->buttons() == Qt::NoButton) FCaptureControl = nullptr;
        int x = pos.x() - (target == this ? 0 : target->Left());
        int y = pos.y() - (target == this ? 0 : target->Top());
        target->MouseUp(button, ShiftFrom(me->modifiers(), me->buttons()), x, y);
        if (button == mbLeft && x >= 0 && y >= 0 && x < target->Width() && y < target->Height()) target->Click();
        return true;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        QPoint pos = me->position().toPoint();
        const QPoint global = me->globalPosition().toPoint();
        TPointerNotice notice(TPoint{global.x(), global.y()});
        if (!FCaptureControl) SetHoverControl(ControlAtPos({pos.x(), pos.y()}));
        TControl* target = MouseTarget({pos.x(), pos.y()});
        target->MouseMove(ShiftFrom(me->modifiers(), me->buttons()), pos.x() - (target == this ? 0 : target->Left()),
                          pos.y() - (target == this ? 0 : target->Top()));
        return true;
    }
    case QEvent::ContextMenu: {
        // A right click shows the popup menu of the control under the pointer; the menu key, the
        // one of the control that has the focus, below its top left corner.
        auto* ce = static_cast<QContextMenuEvent*>(e);
        const bool byMouse = ce->reason() == QContextMenuEvent::Mouse;
        TControl* target = this;
        if (byMouse) {
            if (TControl* under = ControlAtPos({ce->pos().x(), ce->pos().y()})) target = under;
        } else if (FFocusedChild) {
            target = FFocusedChild;
        }
        TPopupMenu* menu = target->ContextMenu();
        if (!menu) return false;
        TPoint at = byMouse ? TPoint{ce->globalPos().x(), ce->globalPos().y()}
                            : target->ClientToScreen({std::min(8, target->Width() / 2), std::min(8, target->Height() / 2)});
        menu->SetPopupComponent(target);
        menu->Popup(at.X, at.Y);
        ce->accept();
        return true;
    }
    case QEvent::Enter: {
        auto* enter = static_cast<QEnterEvent*>(e);
        const QPoint global = enter->globalPosition().toPoint();
        TPointerNotice notice(TPoint{global.x(), global.y()});
        Perform(CM_MOUSEENTER, 0, 0);
        // The control under the pointer as it comes in: a pointer that jumps in from another
        // program's window, or that a closing window uncovers, may not move again before the
        // user expects what lies under it to answer.
        const QPoint pos = enter->position().toPoint();
        if (!FCaptureControl) SetHoverControl(ControlAtPos({pos.x(), pos.y()}));
        return false;
    }
    case QEvent::Leave: {
        // The pointer's place as the system told it with this notice: asking for it would cost
        // a round trip to the X server at every circle the mouse leaves.
        TPointerNotice notice;
        SetHoverControl(nullptr);
        Perform(CM_MOUSELEAVE, 0, 0);
        return false;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        std::uint16_t key = KeyFrom(ke->key());
        if (!key) return false;
        // A held Return or Space presses once: its repeats would press whatever took the focus.
        if (HeldKeys::Repeats(ke) && (key == VK_RETURN || key == VK_SPACE)) {
            ke->accept();
            return true;
        }
        KeyDown(key, ShiftFrom(ke->modifiers(), Qt::NoButton));
        if (key != 0) return false;
        ke->accept();
        return true;
    }
    case QEvent::FocusIn: {
        EnsureFocusedChild();
        if (FFocusedChild) {
            // The focus mark shows only while the keyboard is in use.
            if (KeyboardCuesOn) FFocusedChild->Invalidate();
            AnnounceFocusedChildLater();
        }
        if (OnEnter) OnEnter(this);
        return false;
    }
    case QEvent::FocusOut:
        if (FFocusedChild && KeyboardCuesOn) FFocusedChild->Invalidate();
        if (OnExit) OnExit(this);
        return false;
    case QEvent::Show:
        PlaceInParent();
        WindowShown();
        return false;
    default:
        return false;
    }
}

void TWinControl::PaintWidget(QPainter& painter, const QRect& dirty) {
    FCanvas.SetPainter(&painter);
    struct Reset {
        TControlCanvas& c;
        ~Reset() { c.SetPainter(nullptr); }
    } reset{FCanvas};
    if (!FControlStyle.Contains(csOpaque)) painter.fillRect(dirty, ToQColor(FColor));
    TRect before = BoundsRect();
    Protected(this, [&] { Paint(); });
    if (BoundsRect() != before) {
        // The control moved itself while painting: what was just drawn went to its old place, and
        // the toolkit is still finishing this paint, so ask for a fresh one once it is done.
        QPointer<QWidget> parentWidget = FParent ? FParent->ClientWidget() : nullptr;
        QTimer::singleShot(0, FWidget, [parentWidget, self = FWidget] {
            if (parentWidget) parentWidget->update();
            self->update();
        });
    }
    for (TControl* c : PaintOrder()) {
        if (!c->Visible() || !dirty.intersects(ToQRect(c->BoundsRect()))) continue;
        auto* g = dynamic_cast<TGraphicControl*>(c);
        if (!g) continue;
        painter.save();
        painter.translate(c->Left(), c->Top());
        painter.setClipRect(QRect(0, 0, c->Width(), c->Height()), Qt::IntersectClip);
        g->FCanvas.SetPainter(&painter);
        Protected(g, [&] { g->Paint(); });
        g->FCanvas.SetPainter(nullptr);
        painter.restore();
    }
}
