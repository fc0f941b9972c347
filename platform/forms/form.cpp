// A form's construction, its window settings, its showing and closing.
#include "form.h"

#include "application.h"
#include "form_activation.h"
#include "form_window.h"
#include "platform/controls/menus.h"
#include "platform/controls/widget_peer.h"
#include "platform/graphics/qt_util.h"
#include "platform/x11/window_manager.h"
#include "platform/x11/window_withdrawal.h"
#include "screen.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

using namespace FormActivation;

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    FVisible = false;
    FColor = clBtnFace;
    FPosition = poDesigned;
    FWidth = 320;
    FHeight = 240;
    if (Screen) Screen->AddForm(this);
    Widget();
}

TForm::~TForm() {
    // A hand-over that waits for this window to be painted waits no longer.
    if (FWidget && HandOver.To == FWidget) {
        const unsigned serial = HandOver.Serial;
        QTimer::singleShot(0, qApp, [serial] {
            if (HandOver.Serial == serial) FinishHandOver();
        });
    }
    if (AskedActive == this) AskedActive = nullptr;
    if (RestoreHold.Main == this) RestoreHold.Main = nullptr;
    if (Screen) Screen->RemoveForm(this);
    if (Application) Application->ForgetForm(this);
    if (FWidget) WindowWithdrawal::Forget(FWidget);
    if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
    if (FMenu) FMenu->AttachBar(nullptr);
    FMenu = nullptr;
}

QWidget* TForm::CreateWidget(QWidget*) {
    auto* window = new TFormWindow(this);
    // The client area and the menu bar above it cover the whole window and paint every pixel of
    // it (the client in the form's colour), so the toolkit need not fill the window first.
    window->setAttribute(Qt::WA_OpaquePaintEvent);
    FClientWidget = new TWidgetPeer(this, window);
    FClientWidget->show();
    return window;
}

QWidget* TForm::ClientWidget() {
    Widget();
    return FClientWidget;
}

void TForm::InitWidget() {
    QWidget* w = Widget();
    w->setWindowTitle(ToQString(FCaption));
    ApplyWindowFlags();
    // Sized with the frame last seen: the window manager is asked for this window's own frame
    // once its kind is set, when it is sized or placed again.
    const TRect m = Frame(false);
    FSyncingGeometry = true;
    w->resize(std::max(1, FWidth - m.Left - m.Right), std::max(1, FHeight - m.Top - m.Bottom));
    FSyncingGeometry = false;
    LayoutWindow();
}

void TForm::SetCaption(const std::string& v) {
    if (v == FCaption) return;
    FCaption = v;
    Widget()->setWindowTitle(ToQString(v));
    // Text boxes without a name of their own are named after their window.
    std::vector<TWinControl*> pending{this};
    while (!pending.empty()) {
        TWinControl* w = pending.back();
        pending.pop_back();
        w->AccessibleNameChanged();
        for (int i = 0; i < w->ControlCount(); ++i)
            if (auto* child = dynamic_cast<TWinControl*>(w->Controls(i))) pending.push_back(child);
    }
    if (FMenuBar) FMenuBar->setAccessibleName(ToQString(AccessibleName()));
    AccessibleChanged(acName);
}

TAccessibleRole TForm::AccessibleRole() const { return IsMainForm() ? arWindow : arDialog; }

std::string TForm::AccessibleName() const {
    std::string name = TWinControl::AccessibleName();
    return name.empty() ? FCaption : name;
}

void TForm::ApplyWindowFlags() {
    QWidget* w = Widget();
    Qt::WindowFlags flags = Qt::Window;
    switch (FBorderStyle) {
    case bsToolWindow:
    case bsSizeToolWin:
        // A small caption with a close button only.
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsDialog: flags = Qt::Dialog; break;
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    default:
        // Every window but the main one belongs to the main window, which the toolkit says only
        // of dialog-like windows: such a window is one, with the usual buttons.
        if (Application && Application->MainForm() && !IsMainForm())
            flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        break;
    }
    if (FFormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    // Compared with what was asked for last: the toolkit adds hints of its own to the flags it
    // keeps, and setting the flags again remakes the window and moves it by its frame.
    if (FWindowFlagsSet && FWindowFlags == static_cast<unsigned>(flags)) return;
    FWindowFlags = static_cast<unsigned>(flags);
    FWindowFlagsSet = true;
    bool wasVisible = w->isVisible();
    w->setWindowFlags(flags);
    // Another kind of window gets another frame: the manager is asked again.
    FManagerFrameKnown = false;
    FAskedWindow = 0;
    // The toolkit moves a window whose kind changed back to its place in the other terms; it is
    // given its place again in the one way every window keeps.
    if (w->testAttribute(Qt::WA_Moved)) ApplyGeometry(true);
    if (wasVisible) w->show();
}

void TForm::SetBorderStyle(TBorderStyle v) {
    if (v == FBorderStyle) return;
    FBorderStyle = v;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle v) {
    if (v == FFormStyle) return;
    FFormStyle = v;
    ApplyWindowFlags();
}

TWindowState TForm::WindowState() const {
    if (FWidget && FWidget->isVisible()) {
        Qt::WindowStates s = FWidget->windowState();
        if (s & Qt::WindowMinimized) return wsMinimized;
        if (s & Qt::WindowMaximized) return wsMaximized;
        return wsNormal;
    }
    return FWindowState;
}

void TForm::SetWindowState(TWindowState v) {
    FWindowState = v;
    if (!FWidget || !FWidget->isVisible()) return;
    switch (v) {
    case wsMaximized: FWidget->showMaximized(); break;
    case wsMinimized:
        FMinimisedHere = true;
        FWidget->showMinimized();
        break;
    case wsNormal: FWidget->showNormal(); break;
    }
}

void TForm::SetMenu(TMainMenu* v) {
    if (v == FMenu) return;
    if (FMenu) FMenu->AttachBar(nullptr);
    FMenu = v;
    FreeNotification(v);
    if (v) {
        if (!FMenuBar) {
            FMenuBar = new QMenuBar(Widget());
            FMenuBar->setAccessibleName(ToQString(AccessibleName())); // named after its window
        }
        v->AttachBar(FMenuBar);
        FMenuBar->show();
    } else if (FMenuBar) {
        FMenuBar->hide();
    }
    LayoutWindow();
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMenu) {
        FMenu = nullptr;
        if (FMenuBar) FMenuBar->hide();
        LayoutWindow();
    }
}

bool TForm::IsMainForm() const { return Application && Application->MainForm() == this; }

TForm* TForm::MainFormTakingKeyboard() {
    TForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || main == this || !main->FWidget || !main->FWidget->isVisible() ||
        (main->FWidget->windowState() & Qt::WindowMinimized) || QApplication::activeModalWidget())
        return nullptr;
    main->RequestActivation();
    return main;
}

void TForm::SetVisible(bool v) {
    QWidget* w = Widget();
    const bool minimised = w->isVisible() && (w->windowState() & Qt::WindowMinimized);
    if (v == FVisible && v == w->isVisible() && !(v && minimised && FWindowState != wsMinimized)) return;
    if (HandOver.From == w) {
        if (!v) return; // hidden already, waiting to be unmapped
        HandOver.From = HandOver.To = nullptr; // shown again before it was unmapped: it stays
    }
    FVisible = v;
    if (!v) {
        StopFrameWatch();
        FActivatePending = false;
        FHiddenWithOwner = false;
        if (AskedActive == this) AskedActive = nullptr;
        FinishHandOver(); // an earlier hand-over waits no longer
        const bool wasActive = w->isActiveWindow();
        TForm* asked = wasActive ? AskedActive : nullptr;
        if (asked && (!asked->FWidget || !asked->FWidget->isVisible() || QApplication::activeModalWidget()))
            asked = nullptr;
        // A window that goes with the keyboard, having asked for no other window, gives it to the
        // main window it belongs to: the manager's own choice may be another window of the
        // program (the one active before, a pinned popup say).
        if (wasActive && !asked && !IsMainForm()) asked = MainFormTakingKeyboard();
        auto* askedWindow = asked ? dynamic_cast<TFormWindow*>(asked->FWidget) : nullptr;
        if (askedWindow && askedWindow->FramePending()) {
            // Finished at the asked window's first paint, or once the manager has done all it was
            // asked up to its show without putting it on the screen.
            HandOver = {dynamic_cast<TFormWindow*>(w), askedWindow, HandOver.Serial + 1, UserInputs};
            askedWindow->AwaitFrame();
        }
        else {
            if (asked) WindowManager::HandKeyboard(w, asked->FWidget);
            HideWindow(wasActive);
        }
        if (OnHide) OnHide(this);
        return;
    }
    if (minimised) {
        // Shown again after the user minimised it: the window comes back as it was before.
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        return;
    }
    if (Application && Application->MessageBoxOpen()) {
        // A window shown while a message box waits for its answer would cover the box (or sit
        // above it, its buttons dead, as the box is modal); it appears once the box is answered.
        Application->ShowAfterMessageBox(this);
        return;
    }
    if (!WindowWithdrawal::Withdrawing(w)) {
        ShowWindow();
        return;
    }
    // Hidden a moment ago, the window is shown once the window manager has let go of it.
    WindowWithdrawal::WhenWithdrawn(w, [this] {
        Protected(this, [this] {
            if (!FVisible || !FWidget || FWidget->isVisible()) return;
            ShowWindow();
            if (FActivatePending) {
                FActivatePending = false;
                FWidget->raise();
                RequestActivation();
            }
        });
    });
}

void TForm::HideWindow(bool WasActive) {
    FWidget->hide();
    WindowWithdrawal::Hidden(FWidget, FShaded);
    if (WasActive) ActiveWindowHidden();
}

void TForm::ShowWindow(bool Notify) {
    QWidget* w = Widget();
    FHiddenWithOwner = false;
    ++FShows;
    // A window that the manager rolled up or minimised, or has not yet let go of, may have its
    // states changed by the manager after the program wrote them: it is asked for its task-bar
    // states again after the map.
    const bool managerMayRewrite = FShaded || (w->windowState() & Qt::WindowMinimized) || WindowWithdrawal::Withdrawing(w);
    ApplyWindowFlags();
    SetOwnerWindow();
    ApplyAlign();
    // Shown again, the window is given the same place in the same terms as before; a tool window
    // (a popup, shown again and again) is held to it once the manager has framed it.
    if (FShownOnce && FWindowState == wsNormal && (FAlign != alClient || !w->isVisible())) {
        ApplyGeometry(true);
        if (!w->isVisible() && IsToolWindow()) {
            const QPoint client = w->geometry().topLeft();
            for (int ms : {40, 120, 300})
                QTimer::singleShot(ms, w, [w, client] { WindowManager::PutBack(w, client); });
        }
    }
    PlaceForFirstShow();
    ApplyConstraints();
    // A window that the manager rolled up comes back unrolled, as a minimised one comes back restored.
    if (FShaded) {
        FShaded = false;
        WindowManager::Unshade(w);
    }
    // A window hidden while minimised must not come back minimised, nor be mapped as a minimised
    // one (a manager may then minimise the main window with it). When the window manager
    // minimised it, the toolkit is told that it is not, which maps nothing. When the program
    // minimised it, leaving that state maps a hidden window at once, before the toolkit has told
    // the window manager how to keep it: it is mapped first, with all its settings (stay-on-top
    // among them), and then restored.
    bool wasMinimised = FWindowState != wsMinimized && (w->windowState() & Qt::WindowMinimized);
    if (wasMinimised && !FMinimisedHere && !w->isVisible()) {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        wasMinimised = false;
    }
    FMinimisedHere = false;
    const bool mapping = !w->isVisible();
    // A window that starts on its first control whenever it is shown forgets the control it had.
    if (mapping && FFocusFirstOnShow)
        if (QWidget* kept = w->focusWidget()) kept->clearFocus();
    // A window the program shows is its latest word on where the keyboard goes: an earlier request
    // for another window is not made again when the manager activates this one.
    if (mapping) {
        ++WindowsMapped;
        if (AskedActive != this) AskedActive = nullptr;
    }
    // A tool window comes and goes with its circle or the main window: it has no task-bar or pager
    // entry, as its states tell the manager at each map (a withdrawn window's states are gone). A
    // native window that the toolkit made anew as it mapped it is told again, and asked for it, as
    // is one whose states the manager may have changed since they were written.
    const bool skipTaskbar = mapping && IsToolWindow();
    const unsigned long long native = skipTaskbar ? WindowManager::NativeId(w) : 0;
    if (skipTaskbar) WindowManager::SkipTaskbar(w, false);
    switch (FWindowState) {
    case wsMaximized: w->showMaximized(); break;
    case wsMinimized: w->showMinimized(); break;
    case wsNormal: w->show(); break;
    }
    if (skipTaskbar && (managerMayRewrite || WindowManager::NativeId(w) != native)) WindowManager::SkipTaskbar(w, true);
    if (wasMinimised) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    WindowGeometryChanged();
    // Opened while the keyboard is in use, the window shows its focus mark at once (the toolkit
    // clears the mark's flag as it shows a window, and sets it again only at Tab).
    w->setAttribute(Qt::WA_KeyboardFocusChange, KeyboardCues());
    SelectFirst();
    if (Notify && OnShow) OnShow(this);
}

void TForm::ShowAfterMessageBox() {
    if (FVisible && FWidget && !FWidget->isVisible()) ShowWindow();
}

void TForm::ShowForm() {
    SetVisible(true);
    BringToFront();
    if (QApplication::activeModalWidget()) return;
    if (Widget()->isVisible())
        RequestActivation();
    else
        FActivatePending = true; // once it is on the screen
}

void TForm::Close() {
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    if (action == caMinimize) {
        FMinimisedHere = true;
        Widget()->showMinimized();
    }
    else
        Hide();
}

void TForm::DoClose(TCloseAction& Action) {
    if (OnClose) OnClose(this, Action);
}

void TForm::WindowCloseRequested() { Close(); }

void TForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ACTIVATE: WMActivate(Message); break;
    case CM_ACTIVATE:
        if (OnActivate) OnActivate(this);
        break;
    case CM_DEACTIVATE:
        if (OnDeactivate) OnDeactivate(this);
        break;
    default: TWinControl::WndProc(Message); break;
    }
}

void TForm::WMActivate(TMessage&) {}

void TForm::AfterConstruction() {
    if (OnCreate) OnCreate(this);
}
