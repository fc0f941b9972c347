#include "combo_box.h"

#include <algorithm>

#include "platform/graphics/qt_util.h"
#include "platform/objects/exception.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// The edit field of a combo box is entered by the keyboard with its text unselected: the toolkit
// would select it all, and clear the selection on leaving, and a screen reader speaks both, the
// text before the box itself and "unselected" after it. The box hands its focus events on to its
// edit field itself, so the box is where they are changed.
class TEnterUnselected : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent entered(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(watched, &entered);
        return true;
    }
};

// The keys of a box with an edit field that the toolkit leaves to others or takes in a way the
// user does not see: Return, and the first step through the list from a text that no item set.
class TComboKeys : public QObject {
public:
    TComboKeys(QComboBox* box, TComboBox* control) : QObject(box), FControl(control) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Leaving the box takes its text as Return does, but says nothing of a text that names
        // no item; opening the box's own list is no leaving.
        if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
            Protected(FControl, [&] { FControl->LeaveText(); });
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        auto* box = static_cast<QComboBox*>(watched);
        if (!box->isEditable() || !box->lineEdit() || box->view()->isVisible()) return false;
        bool handled = false;
        switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Protected(FControl, [&] { FControl->ConfirmText(); });
            handled = true;
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            Protected(FControl, [&] { handled = FControl->StepFromText(ke->key() == Qt::Key_Down ? 1 : -1); });
            break;
        default:
            break;
        }
        if (handled) ke->accept();
        return handled;
    }

private:
    TComboBox* FControl;
};

QString Folded(const std::string& s) {
    return ToQString(s).toCaseFolded();
}
} // namespace

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner) {
    FWidth = 145;
    FHeight = 21;
    FColor = clWindow;
    FTabStop = true;
}

// The box's window goes after this part of the control: the focus it loses then is no user's
// leaving, and finds no control to tell.
TComboBox::~TComboBox() { delete FKeys; }

QWidget* TComboBox::CreateWidget(QWidget* parentWidget) {
    auto* box = new QComboBox(parentWidget);
    box->installEventFilter(new TEnterUnselected(box));
    FKeys = new TComboKeys(box, this);
    box->installEventFilter(FKeys);
    // Picking an item changes the index and puts the item's text into the edit field before the
    // pick is reported; that text is no edit of the user's.
    QObject::connect(box, &QComboBox::currentIndexChanged, [this](int) {
        if (!FSyncing) FPicking = true;
    });
    QObject::connect(box, &QComboBox::activated, [this](int index) {
        FPicking = false;
        Protected(this, [&] { UserSelected(index); });
    });
    QObject::connect(box, &QComboBox::editTextChanged, [this](const QString& text) {
        if (FSyncing || FPicking) return;
        Protected(this, [&] { UserEdited(ToStdString(text)); });
    });
    return box;
}

void TComboBox::InitWidget() {
    TWinControl::InitWidget();
    SyncWidget();
}

void TComboBox::SyncWidget() {
    auto* box = static_cast<QComboBox*>(FWidget);
    if (!box) return;
    FSyncing = true;
    QSignalBlocker block(box);
    box->setEditable(FStyle != csDropDownList);
    // The box takes a text that names an item when the keyboard leaves it, by the same rule as
    // Return (LeaveText), not by the toolkit's own, which takes only a whole item's text.
    if (box->lineEdit()) QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(FDropDownCount);
    box->setFont(ToQFont(FFont));
    box->clear();
    for (const std::string& s : FItems) box->addItem(ToQString(s));
    box->setCurrentIndex(FItemIndex);
    if (FItemIndex < 0 && box->isEditable()) box->setEditText(ToQString(FText));
    if (box->lineEdit()) box->lineEdit()->setCursorPosition(0); // show the start of a long text
    FSyncing = false;
    AccessibleNameChanged(); // an edit field made just now is named too
}

void TComboBox::SetItems(const std::vector<std::string>& v) {
    FItems = v;
    if (FSorted) std::sort(FItems.begin(), FItems.end());
    if (FItemIndex >= static_cast<int>(FItems.size())) FItemIndex = -1;
    SyncWidget();
}

void TComboBox::SetItemIndex(int v) {
    if (v < -1 || v >= static_cast<int>(FItems.size())) v = -1;
    FItemIndex = v;
    if (v >= 0) FText = FItems[static_cast<size_t>(v)];
    SyncWidget();
}

std::string TComboBox::Text() const { return FText; }

void TComboBox::SetText(const std::string& v) {
    FText = v;
    FItemIndex = -1;
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i] == v && FStyle == csDropDownList) FItemIndex = static_cast<int>(i);
    SyncWidget();
}

void TComboBox::SetDropDownCount(int v) {
    FDropDownCount = v;
    SyncWidget();
}

void TComboBox::SetStyle(TComboBoxStyle v) {
    FStyle = v;
    SyncWidget();
}

void TComboBox::Loaded() {
    TWinControl::Loaded();
    SyncWidget();
}

void TComboBox::UserSelected(int index) {
    FItemIndex = index;
    FText = index >= 0 && index < static_cast<int>(FItems.size()) ? FItems[static_cast<size_t>(index)] : FText;
    if (OnChange) OnChange(this);
}

void TComboBox::UserEdited(const std::string& text) {
    FText = text;
    FItemIndex = -1;
    if (OnChange) OnChange(this);
}

int TComboBox::ItemNamed(const std::string& text) const {
    const int n = static_cast<int>(FItems.size());
    for (int i = 0; i < n; ++i)
        if (FItems[static_cast<size_t>(i)] == text) return i;
    // Then regardless of case, and then as the start of exactly one item's text.
    const QString folded = Folded(text);
    if (folded.isEmpty()) return -1;
    for (int i = 0; i < n; ++i)
        if (Folded(FItems[static_cast<size_t>(i)]) == folded) return i;
    int found = -1;
    for (int i = 0; i < n; ++i) {
        if (!Folded(FItems[static_cast<size_t>(i)]).startsWith(folded)) continue;
        if (found >= 0) return -1;
        found = i;
    }
    return found;
}

void TComboBox::ConfirmText() {
    const int index = ItemNamed(FText);
    if (index < 0) {
        // The text stays, selected, so that the user can type another over it (and a screen
        // reader says that it is selected); the owner says why.
        if (auto* box = static_cast<QComboBox*>(FWidget); box && box->lineEdit()) box->lineEdit()->selectAll();
        if (OnUnknownText) OnUnknownText(this);
        return;
    }
    // The item the text names is picked, as if chosen from the list, and its whole text shown.
    PickItem(index);
}

void TComboBox::LeaveText() {
    if (FItemIndex >= 0) return;
    const int index = ItemNamed(FText);
    if (index < 0) return;
    PickItem(index);
}

void TComboBox::PickItem(int index) {
    FItemIndex = index;
    FText = FItems[static_cast<size_t>(index)];
    SyncWidget();
    if (auto* box = static_cast<QComboBox*>(FWidget); box && box->lineEdit()) box->lineEdit()->end(false);
    UserSelected(index);
}

bool TComboBox::StepFromText(int Step) {
    auto* box = static_cast<QComboBox*>(FWidget);
    // With an item selected, the toolkit steps from it, as the user sees.
    if (!box || FItemIndex >= 0) return false;
    // No item is selected: the step goes on from the item the text shows, or to the first item
    // from a text that shows none (the toolkit would step from the item picked last, unseen).
    const auto exact = std::find(FItems.begin(), FItems.end(), FText);
    const int shown = exact == FItems.end() ? -1 : static_cast<int>(exact - FItems.begin());
    const int target = shown + Step;
    if (target >= 0 && target < static_cast<int>(FItems.size())) PickItem(target);
    return true;
}
