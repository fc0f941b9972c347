#include "accessibility.h"

#include "platform/graphics/qt_util.h"
#include "platform/objects/exception.h"
#include "widget_peer.h"
#include "win_control.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <unordered_map>

namespace {

QAccessible::Role RoleFor(TAccessibleRole role, QAccessible::Role fallback) {
    switch (role) {
    case arWindow: return QAccessible::Window;
    case arDialog: return QAccessible::Dialog;
    case arPanel: return QAccessible::Pane;
    case arImage: return QAccessible::Graphic;
    case arButton: return QAccessible::Button;
    // A button that stays in or out: the toolkit's bridge has no toggle button, and a check box is
    // what a screen reader then says checked or not checked, at each change too.
    case arToggleButton: return QAccessible::CheckBox;
    case arLabel: return QAccessible::StaticText;
    case arText: return QAccessible::EditableText;
    case arSpinButton: return QAccessible::SpinBox;
    case arAuto: break;
    }
    return fallback;
}

// The descriptions made for windowless controls, by control; Qt's cache owns them.
std::unordered_map<const TControl*, QAccessible::Id>& WindowlessIds() {
    static std::unordered_map<const TControl*, QAccessible::Id> ids;
    return ids;
}

QAccessibleInterface* WindowlessInterface(TControl* control);

// A windowless control: a child in its parent's description, with no window of its own. One that
// stands for a number offers it as a value, and its value in words as its text, which is what a
// screen reader speaks as the number changes.
class TWindowlessAccessible : public QAccessibleInterface,
                              public QAccessibleActionInterface,
                              public QAccessibleValueInterface,
                              public QAccessibleTextInterface {
public:
    explicit TWindowlessAccessible(TControl* control) : FControl(control) {}

    TControl* Control() const { return FControl; }

    bool isValid() const override { return WindowlessIds().contains(FControl); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QWidget* w = ParentWidget();
        return w && w->window() ? w->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        QWidget* w = ParentWidget();
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
        case QAccessible::Name: return ToQString(FControl->AccessibleName());
        case QAccessible::Description: return ToQString(FControl->AccessibleDescription());
        case QAccessible::Value: return ToQString(FControl->AccessibleValue());
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QWidget* w = ParentWidget();
        if (!w || !isValid()) return {};
        return QRect(w->mapToGlobal(QPoint(FControl->Left(), FControl->Top())),
                     QSize(FControl->Width(), FControl->Height()));
    }

    QAccessible::Role role() const override {
        return isValid() ? RoleFor(FControl->AccessibleRole(), QAccessible::Client) : QAccessible::NoRole;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        TWinControl* parent = FControl->Parent();
        s.invisible = !FControl->Showing();
        s.offscreen = s.invisible;
        s.disabled = !FControl->Enabled();
        s.focusable = FControl->Focusable();
        // Focused while the focus mark is shown on it, as the user sees it.
        s.focused = parent && parent->Focused() && parent->FocusedChild() == FControl && TWinControl::KeyboardCues();
        const TAccessibleState own = FControl->AccessibleState();
        s.checkable = own.Contains(asCheckable);
        s.checked = own.Contains(asChecked);
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        if (!isValid() || !FControl->AccessibleRange()) return nullptr;
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // The number, read only: the control changes it by its own action.
    QVariant currentValue() const override { return Range().Current; }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Range().Maximum; }
    QVariant minimumValue() const override { return Range().Minimum; }
    QVariant minimumStepSize() const override { return 1.0; }

    // The value in words, as a text without a caret or selection.
    QString text(int start, int end) const override { return Words().mid(start, end < 0 ? -1 : end - start); }
    int characterCount() const override { return static_cast<int>(Words().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    QStringList actionNames() const override {
        if (isValid() && FControl->HasDefaultAction()) return {pressAction()};
        return {};
    }
    // Run from the event loop, not inside the request of assistive technology: the action may
    // open windows, and an error in it is reported as any other.
    void doAction(const QString& name) override {
        if (!isValid() || name != pressAction() || !FControl->HasDefaultAction()) return;
        QWidget* w = ParentWidget();
        if (!w) return;
        TControl* control = FControl;
        QTimer::singleShot(0, w, [control] {
            if (WindowlessIds().contains(control)) Protected(control, [&] { control->DoDefaultAction(); });
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TAccessibleRange Range() const {
        return isValid() ? FControl->AccessibleRange().value_or(TAccessibleRange{}) : TAccessibleRange{};
    }
    QString Words() const { return isValid() ? ToQString(FControl->AccessibleValue()) : QString(); }

    QWidget* ParentWidget() const {
        if (!isValid()) return nullptr;
        TWinControl* parent = FControl->Parent();
        return parent && parent->HandleAllocated() ? parent->ClientWidget() : nullptr;
    }

    TControl* FControl;
};

QAccessibleInterface* WindowlessInterface(TControl* control) {
    auto& ids = WindowlessIds();
    if (auto it = ids.find(control); it != ids.end()) return QAccessible::accessibleInterface(it->second);
    auto* iface = new TWindowlessAccessible(control);
    ids[control] = 0; // known before registering, so that the new description counts as valid
    ids[control] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

// A windowed control's own window: its words, and its windowless children before its windows.
class TPeerAccessible : public QAccessibleWidget {
public:
    explicit TPeerAccessible(TWidgetPeer* peer) : QAccessibleWidget(peer, QAccessible::Client) {}

    TWinControl* Control() const { return static_cast<TWidgetPeer*>(widget())->Control(); }
    // The client area of a form stands for no control of its own: the form is its window.
    bool IsFormClient() const { return Control()->HandleAllocated() && Control()->Widget() != widget(); }

    QAccessible::Role role() const override {
        if (IsFormClient()) return QAccessible::Client;
        return RoleFor(Control()->AccessibleRole(), QAccessible::Client);
    }
    QString text(QAccessible::Text t) const override {
        // The client area is named after its window.
        if (IsFormClient() && t == QAccessible::Name) return ToQString(Control()->AccessibleName());
        if (!IsFormClient()) {
            std::string s;
            if (t == QAccessible::Name) s = Control()->AccessibleName();
            if (t == QAccessible::Description) s = Control()->AccessibleDescription();
            if (t == QAccessible::Value) s = Control()->AccessibleValue();
            if (!s.empty()) return ToQString(s);
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(Windowless().size() + Windowed().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<TControl*> own = Windowless();
        if (index < 0) return nullptr;
        if (index < static_cast<int>(own.size())) return WindowlessInterface(own[static_cast<size_t>(index)]);
        const std::vector<QAccessibleInterface*> windowed = Windowed();
        const auto i = static_cast<size_t>(index) - own.size();
        return i < windowed.size() ? windowed[i] : nullptr;
    }
    // A container that holds nothing has nothing to say to assistive technology.
    bool EmptyContainer() const { return Control()->AccessibleRole() == arPanel && childCount() == 0; }
    int indexOfChild(const QAccessibleInterface* iface) const override {
        const std::vector<TControl*> own = Windowless();
        if (auto* w = dynamic_cast<const TWindowlessAccessible*>(iface)) {
            for (size_t i = 0; i < own.size(); ++i)
                if (own[i] == w->Control()) return static_cast<int>(i);
            return -1;
        }
        const std::vector<QAccessibleInterface*> windowed = Windowed();
        auto it = std::find(windowed.begin(), windowed.end(), iface);
        return it == windowed.end() ? -1 : static_cast<int>(own.size() + static_cast<size_t>(it - windowed.begin()));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The frontmost windowless child under the point, as the mouse would find it.
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        TWinControl* control = Control();
        for (int i = control->ControlCount() - 1; i >= 0; --i) {
            TControl* c = control->Controls(i);
            if (dynamic_cast<TWinControl*>(c) || c->AccessibleRole() == arAuto || !c->Visible()) continue;
            if (c->BoundsRect().Contains({p.x(), p.y()})) return WindowlessInterface(c);
        }
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override {
        TWinControl* control = Control();
        if (widget()->hasFocus() && control->FocusedChild() && TWinControl::KeyboardCues())
            return WindowlessInterface(control->FocusedChild());
        return QAccessibleWidget::focusChild();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The focus is on the windowless child, where there is one and its mark is shown.
        if (s.focused && Control()->FocusedChild() && TWinControl::KeyboardCues()) s.focused = false;
        return s;
    }

private:
    std::vector<TControl*> Windowless() const { return Control()->AccessibleChildren(); }
    // The windowed children as they stand in the window, top to bottom, then left to right (the
    // tab order may differ: a window's explanation stands above its buttons), empty containers
    // left out.
    std::vector<QAccessibleInterface*> Windowed() const {
        std::vector<QAccessibleInterface*> list;
        const int n = QAccessibleWidget::childCount();
        for (int i = 0; i < n; ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            if (!c) continue;
            if (auto* peer = dynamic_cast<TPeerAccessible*>(c); peer && peer->EmptyContainer()) continue;
            list.push_back(c);
        }
        std::stable_sort(list.begin(), list.end(), [](QAccessibleInterface* a, QAccessibleInterface* b) {
            const QRect ra = a->rect(), rb = b->rect();
            return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
        });
        return list;
    }
};

// A status bar: its text, and nothing else (its size grip is the window frame's business).
class TStatusBarAccessible : public QAccessibleWidget {
public:
    explicit TStatusBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    // The message it shows.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return static_cast<QStatusBar*>(widget())->currentMessage();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// The top-level window of a control (a form's): named by its caption, a window or a dialog as the
// control says.
class TTopLevelAccessible : public QAccessibleWidget {
public:
    TTopLevelAccessible(QWidget* window, TControl* control)
        : QAccessibleWidget(window, QAccessible::Window), FControl(control) {}

    QAccessible::Role role() const override { return RoleFor(FControl->AccessibleRole(), QAccessible::Window); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return ToQString(FControl->AccessibleName());
        if (t == QAccessible::Description && !FControl->AccessibleDescription().empty())
            return ToQString(FControl->AccessibleDescription());
        return QAccessibleWidget::text(t);
    }

private:
    TControl* FControl;
};

// A combo box named by a name of its own, when it has one; its current text is its value. (Qt
// names a combo box by its text on this platform.)
class TNamedComboAccessible : public QAccessibleWidget {
public:
    TNamedComboAccessible(QComboBox* box, TControl* control)
        : QAccessibleWidget(box, QAccessible::ComboBox), FControl(control) {}

    QString text(QAccessible::Text t) const override {
        auto* box = static_cast<QComboBox*>(widget());
        if (t == QAccessible::Name && !FControl->AccessibleName().empty()) return ToQString(FControl->AccessibleName());
        if (t == QAccessible::Name || t == QAccessible::Value) return box->isEditable() ? box->lineEdit()->text() : box->currentText();
        if (t == QAccessible::Description && !FControl->AccessibleDescription().empty())
            return ToQString(FControl->AccessibleDescription());
        return QAccessibleWidget::text(t);
    }
    // Its list first (a window of its own, which the toolkit reads as the box's), then its edit
    // field, as the toolkit's own description of a combo box has them.
    int childCount() const override { return Box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && Box()->lineEdit()) return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == Box()->view()) return 0;
        if (Box()->lineEdit() && child->object() == Box()->lineEdit()) return 1;
        return -1;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name == showMenuAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }

    TControl* FControl;
};

std::string& ApplicationName() {
    static std::string name;
    return name;
}

// The application, named as people know it rather than by its id.
class TApplicationAccessible : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !ApplicationName().empty()) return ToQString(ApplicationName());
        return QAccessibleApplication::text(t);
    }
};

TControl* ControlOf(QObject* object) {
    QVariant v = object->property("layerControl");
    return v.isValid() ? static_cast<TControl*>(v.value<void*>()) : nullptr;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (object && object == QCoreApplication::instance() && className == QLatin1String("QApplication"))
        return new TApplicationAccessible;
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("QWidget")) {
        if (auto* peer = dynamic_cast<TWidgetPeer*>(object)) return new TPeerAccessible(peer);
        auto* widget = static_cast<QWidget*>(object);
        if (TControl* control = ControlOf(object); control && widget->isWindow())
            return new TTopLevelAccessible(widget, control);
    }
    if (className == QLatin1String("QStatusBar") && ControlOf(object))
        return new TStatusBarAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("QComboBox"))
        if (TControl* control = ControlOf(object))
            return new TNamedComboAccessible(static_cast<QComboBox*>(object), control);
    return nullptr;
}

// The description of a control as events name it: its window, or its windowless description.
QAccessibleInterface* InterfaceOf(TControl* control) {
    if (auto* w = dynamic_cast<TWinControl*>(control))
        return w->HandleAllocated() ? QAccessible::queryAccessibleInterface(w->Widget()) : nullptr;
    if (!control->Parent() || !control->Parent()->HandleAllocated()) return nullptr;
    return WindowlessInterface(control);
}

} // namespace

namespace Accessibility {

void Install() { QAccessible::installFactory(Factory); }

void WindowMade(QWidget* Window, TControl* Control) {
    Window->setProperty("layerControl", QVariant::fromValue(static_cast<void*>(Control)));
    // A description that the toolkit made while it built the window is made again from the factory.
    if (QAccessible::isActive() && qobject_cast<QComboBox*>(Window)) {
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(Window);
        if (made && !dynamic_cast<TNamedComboAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void ControlGone(TControl* Control) {
    auto& ids = WindowlessIds();
    auto it = ids.find(Control);
    if (it == ids.end()) return;
    const QAccessible::Id id = it->second;
    ids.erase(it);
    if (QCoreApplication::instance()) QAccessible::deleteAccessibleInterface(id);
}

// Qt passes events on only while assistive technology listens; nothing is made for them before.
void Changed(TControl* Control, TAccessibleChange What) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* iface = InterfaceOf(Control);
    if (!iface) return;
    switch (What) {
    case acName:
    case acDescription: {
        QAccessibleEvent e(iface, What == acName ? QAccessible::NameChanged : QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
        break;
    }
    case acState: {
        QAccessible::State changed;
        changed.checked = true;
        changed.focused = true;
        QAccessibleStateChangeEvent e(iface, changed);
        QAccessible::updateAccessibility(&e);
        break;
    }
    case acValue: {
        QAccessibleValueChangeEvent e(iface, ToQString(Control->AccessibleValue()));
        QAccessible::updateAccessibility(&e);
        break;
    }
    }
}

void NameToolkitParts(QWidget* Window, const std::string& Name) {
    const QString name = ToQString(Name);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(Window)) {
        if (area->viewport()) area->viewport()->setAccessibleName(name);
        const std::pair<QScrollBar*, const char*> bars[] = {{area->verticalScrollBar(), "Vertical scroll bar"},
                                                             {area->horizontalScrollBar(), "Horizontal scroll bar"}};
        for (const auto& [bar, barName] : bars) {
            if (!bar) continue;
            bar->setAccessibleName(QString::fromLatin1(barName));
            if (QWidget* holder = bar->parentWidget(); holder && holder != area)
                holder->setAccessibleName(QString::fromLatin1(barName));
        }
    }
    if (auto* box = qobject_cast<QComboBox*>(Window)) {
        if (box->lineEdit()) box->lineEdit()->setAccessibleName(name);
        if (box->view()) box->view()->setAccessibleName(name);
    }
}

void SetApplicationName(const std::string& Name) { ApplicationName() = Name; }

void FocusMoved(TControl* Control) {
    if (!QAccessible::isActive() || dynamic_cast<TWinControl*>(Control)) return;
    QAccessibleInterface* iface = InterfaceOf(Control);
    if (!iface) return;
    QAccessibleEvent e(iface, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

} // namespace Accessibility
