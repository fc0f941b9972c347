#include "form_window.h"

#include "form.h"
#include "platform/controls/held_keys.h"
#include "platform/controls/pointer_notice.h"
#include "platform/objects/exception.h"
#include "platform/x11/window_manager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

TFormWindow::TFormWindow(TForm* form) : QWidget(nullptr, Qt::Window), FForm(form) {}

bool TFormWindow::FramePending() const {
    return FFramePending && !FFrameWaitOver && isVisible() && !(windowState() & Qt::WindowMinimized);
}

void TFormWindow::AwaitFrame() {
    if (!FramePending() || FFrameWaitAsked) return;
    FFrameWaitAsked = true;
    const unsigned shows = FShows;
    // From the event loop: a window whose show is still under way asks the server to map it after
    // its show event, and the manager is asked after that request.
    QTimer::singleShot(0, this, [this, shows] {
        WindowManager::WhenCaughtUp(this, [this, shows] {
            if (shows != FShows || !FFramePending || FFrameWaitOver) return;
            FFrameWaitOver = true;
            Protected(FForm, [&] { FForm->FrameWaitEnded(); });
        });
    });
}

bool TFormWindow::event(QEvent* e) {
    if (e->type() == WindowManager::TStateChangedEvent::Type()) {
        const bool frame = static_cast<WindowManager::TStateChangedEvent*>(e)->FrameTold;
        Protected(FForm, [&] { FForm->WindowManagerStateChanged(frame); });
        return true;
    }
    switch (e->type()) {
    case QEvent::Show:
        FFramePending = true;
        FFrameWaitOver = false;
        FFrameWaitAsked = false;
        ++FShows;
        break;
    case QEvent::Paint:
        if (FFramePending) Protected(FForm, [&] { FForm->WindowFirstPainted(); });
        FFramePending = false;
        break;
    case QEvent::WindowActivate:
        if (!isVisible()) KeepFocusWhileHidden();
        Protected(FForm, [&] { FForm->WindowActivationChanged(true); });
        break;
    case QEvent::WindowDeactivate:
        Protected(FForm, [&] { FForm->WindowActivationChanged(false); });
        break;
    case QEvent::WindowStateChange: {
        const Qt::WindowStates old = FToldState;
        FToldState = windowState();
        const bool minimised = (windowState() & Qt::WindowMinimized) && !(old & Qt::WindowMinimized);
        const bool unminimised = !(windowState() & Qt::WindowMinimized) && (old & Qt::WindowMinimized);
        const bool restored = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) &&
                              (old & Qt::WindowMaximized);
        Protected(FForm, [&] {
            FForm->WindowGeometryChanged();
            if (minimised) FForm->WindowMinimised();
            if (unminimised) FForm->WindowUnminimised();
            if (restored) FForm->WindowRestored();
        });
        break;
    }
    case QEvent::Leave: {
        TPointerNotice notice;
        Protected(FForm, [&] { FForm->WindowMouseLeft(); });
        break;
    }
    default:
        break;
    }
    return QWidget::event(e);
}

// The manager's word that a window is active can come after the program hid it (a manager that
// hands the keyboard on as the main window is minimised, say). The toolkit then finds the window's
// last focused control hidden with it and moves the focus to the first control of its own chain;
// the window keeps the control it had, for when it is shown again.
void TFormWindow::KeepFocusWhileHidden() {
    QPointer<QWidget> kept = focusWidget();
    if (!kept) return;
    QMetaObject::invokeMethod(this, [this, kept] {
        if (kept && !isVisible() && focusWidget() != kept) kept->setFocus(Qt::OtherFocusReason);
    }, Qt::QueuedConnection);
}


void TFormWindow::closeEvent(QCloseEvent* e) {
    // The form decides what closing means (hide, or end the program); Qt never closes it by itself.
    e->ignore();
    Protected(FForm, [&] { FForm->WindowCloseRequested(); });
}

void TFormWindow::resizeEvent(QResizeEvent*) {
    Protected(FForm, [&] {
        FForm->LayoutWindow();
        FForm->WindowGeometryChanged();
    });
}

// Esc and Enter that no control took press the window's cancel or default button (Enter: the
// focused button first).
void TFormWindow::keyPressEvent(QKeyEvent* e) {
    bool cancel = e->key() == Qt::Key_Escape;
    bool confirm = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    bool handled = false;
    if (HeldKeys::Repeats(e)) cancel = confirm = false; // a held key presses once
    if (cancel || confirm) Protected(FForm, [&] { handled = FForm->PressDialogKey(cancel); });
    if (!handled) QWidget::keyPressEvent(e);
}

void TFormWindow::moveEvent(QMoveEvent*) {
    Protected(FForm, [&] { FForm->WindowGeometryChanged(); });
}
