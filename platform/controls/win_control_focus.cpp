// The keyboard in a windowed control: its tab order, the focus on its windowless children and their
// focus marks, which show while the keyboard is in use, and the arrow keys that move between them.
#include "win_control.h"

#include "accessibility.h"
#include "widget_peer.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {
bool KeyboardCuesOn = false;
} // namespace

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

bool TWinControl::KeyboardCues() { return KeyboardCuesOn; }

void TWinControl::SetKeyboardCues(bool v) {
    if (v == KeyboardCuesOn) return;
    KeyboardCuesOn = v;
    // The toolkit's own controls show their focus marks by the same rule, in every window.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        top->setAttribute(Qt::WA_KeyboardFocusChange, v);
        if (QWidget* focus = top->focusWidget()) focus->update();
    }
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

bool TWinControl::CanFocus() const { return Showing() && FEnabled; }

void TWinControl::SetFocus() {
    if (FWidget) FWidget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return FWidget && FWidget->hasFocus(); }
