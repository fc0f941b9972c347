// The events of a windowed control's window: the mouse and the keys, handed to the control or to
// the windowless child under the mouse or with the focus.
#include "win_control.h"

#include "held_keys.h"
#include "menus.h"
#include "pointer_notice.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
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
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    default: return 0;
    }
}

bool ButtonFrom(Qt::MouseButton b, TMouseButton& out) {
    switch (b) {
    case Qt::LeftButton: out = mbLeft; return true;
    case Qt::RightButton: out = mbRight; return true;
    case Qt::MiddleButton: out = mbMiddle; return true;
    default: return false;
    }
}
} // namespace

bool TWinControl::KeyFromChildWindow() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !FWidget) return false;
    QWidget* own = const_cast<TWinControl*>(this)->ClientWidget();
    return focus != FWidget && focus != own && (FWidget->isAncestorOf(focus) || (own && own->isAncestorOf(focus)));
}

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
        // A key that a windowed child (a combo box, say) left unhandled comes up to its parent's
        // window: it is no key for this control or the windowless child it last had focused, and
        // goes on up to the form, which may take it as a dialog key.
        if (KeyFromChildWindow()) return false;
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
            if (KeyboardCues()) FFocusedChild->Invalidate();
            AnnounceFocusedChildLater();
        }
        if (OnEnter) OnEnter(this);
        return false;
    }
    case QEvent::FocusOut:
        if (FFocusedChild && KeyboardCues()) FFocusedChild->Invalidate();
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
