// Which window has the keyboard: the program's requests to the window manager to activate a
// window, the keyboard handed from a closing window to the next, and the first control to focus.
#include "form.h"

#include "form_activation.h"
#include "form_window.h"
#include "platform/objects/exception.h"
#include "platform/x11/window_manager.h"
#include "platform/x11/window_withdrawal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace FormActivation {
TForm* AskedActive = nullptr;
unsigned UserInputs = 0;
unsigned WindowsMapped = 0;
TRestoreHold RestoreHold;
THandOver HandOver;
unsigned Restores = 0;
} // namespace FormActivation

using namespace FormActivation;

namespace {
// The request for AskedActive went once more already.
bool AskedAgain = false;

// Forgets the request at the user's next key or button: from then on the user decides.
class TInputWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress: {
            // A window the program has hidden takes nothing while it waits to be unmapped.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (HandOver.From && widget && widget->window() == HandOver.From) return true;
            if (e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonRelease ||
                e->type() == QEvent::MouseButtonDblClick)
                break;
            AskedActive = nullptr;
            ++UserInputs;
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }
};

void WatchInput() {
    static QPointer<TInputWatch> watch; // goes with the toolkit's application object
    if (watch || !qApp) return;
    watch = new TInputWatch(qApp);
    qApp->installEventFilter(watch);
}
} // namespace

void TForm::FinishHandOver() {
    const QPointer<TFormWindow> from = HandOver.From, to = HandOver.To;
    HandOver.From = nullptr;
    HandOver.To = nullptr;
    if (!from || !from->isVisible()) return;
    TForm* form = from->Form();
    if (form->FVisible) return; // shown again meanwhile
    // The toolkit may already take the asked window for the active one, on the manager's word
    // alone, while the X server still has the keyboard on the hidden window: what counts is where
    // the server has it.
    const bool inputs = HandOver.Inputs == UserInputs;
    if (to && to->isVisible() && inputs) WindowManager::HandKeyboard(from, to);
    const bool active = from->isActiveWindow();
    Protected(form, [&] {
        form->HideWindow(active);
        // The keyboard went to the asked window while it was waited for (the manager may give it
        // to a window it maps): it stays there as the hidden window goes.
        if (!active && to && to->isVisible() && to->isActiveWindow() && inputs) form->KeepKeyboardOn(to->Form());
    });
}

void TForm::RequestActivation() {
    FWidget->activateWindow();
    if (FWidget->isActiveWindow()) return;
    WatchInput();
    AskedActive = this;
    AskedAgain = false;
    // The request stands until the manager has done all it was asked up to it: it has activated
    // the window by then, or another one, or none.
    static unsigned requests = 0;
    const unsigned request = ++requests; // this request, not a later one
    WindowManager::WhenCaughtUp(FWidget, [this, request] {
        if (AskedActive == this && requests == request) AskedActive = nullptr;
    });
}

// The program closes its active window after it asked for another to be active: the request goes
// again after the close, as a manager may have let the closing window keep the keyboard until it
// went; and once more when the manager has let go of the window (KeepKeyboardOn).
void TForm::ActiveWindowHidden() {
    TForm* asked = AskedActive;
    if (!asked || asked == this || !asked->FWidget || !asked->FWidget->isVisible()) return;
    asked->FWidget->activateWindow();
    KeepKeyboardOn(asked);
}

// A manager may hand the keyboard to a window of its own choice as it lets go of the hidden window,
// after the program's request (it may not have heard yet that Target has it): once the manager has
// let go of the window, and has done all it was asked until then, Target asks again if it no
// longer has the keyboard. Not when the user pressed a key or a button meanwhile, or the program
// showed a window.
void TForm::KeepKeyboardOn(TForm* Target) {
    QPointer<QWidget> target = Target->FWidget;
    const unsigned inputs = UserInputs, mapped = WindowsMapped;
    WindowWithdrawal::WhenWithdrawn(FWidget, [target, inputs, mapped] {
        if (!target) return;
        WindowManager::WhenCaughtUp(target, [target, inputs, mapped] {
            if (!target || !target->isVisible() || target->isActiveWindow() || inputs != UserInputs ||
                mapped != WindowsMapped || QApplication::activeModalWidget())
                return;
            target->activateWindow();
        });
    });
}

namespace {
// Gives the focus to the next widget after Start in the focus chain that takes keys: inside Start
// only, or anywhere in the window. False when there is none.
bool FocusNextTakingKeys(QWidget* start, QWidget* window, bool Inside) {
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!(Inside ? start : window)->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) {
            w->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

// The control that comes first in the tab order of a container.
TWinControl* FirstInTabOrder(TWinControl* parent) {
    TWinControl* first = nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* c = dynamic_cast<TWinControl*>(parent->Controls(i));
        if (!c || !c->TabStop() || !c->CanFocus() || c->TabOrder() < 0) continue;
        if (!first || c->TabOrder() < first->TabOrder()) first = c;
    }
    return first;
}
} // namespace

void TForm::SelectFirst() {
    QWidget* w = Widget();
    if (w->focusWidget()) return; // the window keeps the control that had the focus last
    // A first control with nothing inside that takes keys passes the focus on along the tab order.
    if (TWinControl* first = FirstInTabOrder(this); first && !FocusControl(first))
        FocusNextTakingKeys(first->Widget(), w, false);
}

bool TForm::Active() const { return FWidget && FWidget->isActiveWindow(); }

void TForm::SetFocus() {
    if (!FWidget) return;
    if (FVisible && !FWidget->isVisible()) {
        FActivatePending = true; // once it is on the screen
        return;
    }
    RequestActivation();
    FWidget->raise();
}

bool TForm::FocusControl(TWinControl* Control) {
    if (!Control || !Control->CanFocus()) return false;
    Control->SetFocus();
    // A container that takes no keys itself hands the focus to the first control inside it that
    // does, so that the keyboard (and a screen reader) starts on something that can be used. With
    // nothing inside that takes keys, the focus stays on the container: handed on past it, it
    // would land on a button that the next Return or Space would press unasked.
    QWidget* start = Control->Widget();
    if (start->focusPolicy() & Qt::TabFocus) return true;
    return FocusNextTakingKeys(start, Widget(), true);
}

// The window's own activation message first, then the form's activation events. A manager may
// answer the program's request for one window by activating another (the one it last had active,
// as the window that had the keyboard closes): the request goes once more.
void TForm::WindowActivationChanged(bool active) {
    if (active) KeepRestoredMainActive();
    if (active && AskedActive == this) AskedActive = nullptr;
    if (active && AskedActive && AskedActive != this && !AskedAgain && AskedActive->FWidget && AskedActive->FWidget->isVisible() &&
        !QApplication::activeModalWidget()) {
        AskedAgain = true;
        TForm* asked = AskedActive;
        QTimer::singleShot(0, asked->FWidget, [asked] {
            if (AskedActive == asked && !asked->Active()) asked->FWidget->activateWindow();
        });
    }
    Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
    Perform(active ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
}

// A window that came back with the restored main window, activated by the manager while the
// main window holds the keyboard: the main window asks for it again, from the event loop, where
// a key or button of the user's that came with the activation has been seen.
void TForm::KeepRestoredMainActive() {
    if (!RestoreHold.Stands() || RestoreHold.Main == this || FCameBackIn != RestoreHold.Restore) return;
    // Judged by the hold as it stood at the activation: the manager may catch up meanwhile.
    const TRestoreHold hold = RestoreHold;
    const QPointer<QWidget> mainWindow = hold.Main->FWidget;
    QTimer::singleShot(0, FWidget, [this, hold, mainWindow] {
        TForm* main = hold.Main;
        if (!mainWindow || Restores != hold.Restore || hold.Inputs != UserInputs || hold.Mapped != WindowsMapped ||
            FCameBackIn != hold.Restore || !Active() || main->Active() || !mainWindow->isVisible() ||
            QApplication::activeModalWidget())
            return;
        // Straight from this window, which has the keyboard, as well as through the manager, which
        // may not take a request whose time is older than its own last change of the keyboard.
        WindowManager::HandKeyboard(FWidget, mainWindow);
        mainWindow->activateWindow();
        RestoreHold.Main = main;
        main->HoldKeyboardAfterRestore();
    });
}
