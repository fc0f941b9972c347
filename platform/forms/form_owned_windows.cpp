// The windows that belong to the main window: they go and come back with it when it is minimised
// and restored, and a tool window that the manager minimises or shades on its own is closed.
#include "form.h"

#include "application.h"
#include "form_activation.h"
#include "platform/x11/window_manager.h"
#include "platform/x11/window_withdrawal.h"
#include "screen.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

using namespace FormActivation;

void TForm::SetOwnerWindow() {
    TForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || main == this || !main->HandleAllocated()) return;
    QWidget* w = Widget();
    w->winId();
    main->Widget()->winId();
    QWindow* window = w->windowHandle();
    if (window && window->transientParent() != main->Widget()->windowHandle())
        window->setTransientParent(main->Widget()->windowHandle());
}

void TForm::WindowMinimised() {
    if (IsMainForm()) {
        for (TForm* f : OwnedForms()) Protected(f, [f] { f->HideWithOwner(); });
        return;
    }
    // A window that the main window has already taken with it is left to come back with it.
    if (IsToolWindow() && FVisible && !FHiddenWithOwner) ToolWindowLeft();
}

void TForm::WindowUnminimised() {
    if (!IsMainForm()) return;
    // The window the user restored keeps the keyboard. The windows that come back with it are
    // mapped without activation, but a manager may activate the windows it maps all the same; so
    // once the manager has mapped the last of them, and done all it was asked until then, the main
    // window asks for the keyboard again.
    std::vector<TForm*> returning;
    const unsigned restore = ++Restores;
    for (TForm* f : OwnedForms())
        if (f->FHiddenWithOwner) {
            returning.push_back(f);
            f->FCameBackIn = restore;
        }
    auto pending = std::make_shared<std::size_t>(returning.size());
    auto done = [this, pending, restore] {
        if (--*pending > 0 || !FWidget) return;
        const unsigned inputs = UserInputs, mapped = WindowsMapped;
        WindowManager::WhenCaughtUp(FWidget, [this, restore, inputs, mapped] {
            if (!FWidget->isVisible() || (FWidget->windowState() & Qt::WindowMinimized) ||
                QApplication::activeModalWidget() || Restores != restore || inputs != UserInputs ||
                mapped != WindowsMapped)
                return;
            // Straight from a window of the program's that the manager gave the keyboard to, as
            // well as through the manager, which may keep it on a transient of the main window.
            if (QWidget* active = QApplication::activeWindow(); active && active != FWidget)
                WindowManager::HandKeyboard(active, FWidget);
            RequestActivation();
            RestoreHold = {this, restore, UserInputs, WindowsMapped};
            HoldKeyboardAfterRestore();
        });
    };
    for (TForm* f : returning) Protected(f, [f, done] { f->ShowWithOwner(done); });
}

// The hold stands until the manager has done all it was asked up to the main window's latest
// request for the keyboard: whatever the manager does with the windows that came back, it has
// done by then.
void TForm::HoldKeyboardAfterRestore() {
    const unsigned asks = ++RestoreHold.Asks, restore = RestoreHold.Restore;
    WindowManager::WhenCaughtUp(FWidget, [asks, restore] {
        if (RestoreHold.Restore == restore && RestoreHold.Asks == asks) RestoreHold.Main = nullptr;
    });
}

std::vector<TForm*> TForm::OwnedForms() const {
    std::vector<TForm*> forms;
    if (Screen)
        for (TForm* f : Screen->FForms)
            if (f != this) forms.push_back(f);
    return forms;
}

namespace {
// The main window is minimised, as the toolkit has it or as the window manager has already said.
bool MainFormMinimised() {
    TForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || !main->HandleAllocated() || !main->Widget()->isVisible()) return false;
    return (main->Widget()->windowState() & Qt::WindowMinimized) || WindowManager::Iconic(main->Widget());
}

} // namespace

void TForm::ToolWindowLeft() {
    // A tool window has no minimise button of its own, and once minimised (or rolled up) it has no
    // task-bar entry to come back from; a manager that takes one off the screen on its own is
    // taken as closing it. The minimised state is cleared when the window is next shown; clearing
    // it on a hidden window would map it again.
    // A manager that minimises the program's windows together may tell of the tool window before
    // the main window: the window is judged once the manager has done all it was asked so far.
    const unsigned shows = FShows;
    WindowManager::WhenCaughtUp(FWidget, [this, shows] {
        Protected(this, [this, shows] {
            // Shown again meanwhile (with the main window, say), the window has not left.
            if (shows != FShows || !FVisible || FHiddenWithOwner || !FWidget->isVisible()) return;
            if (MainFormMinimised()) {
                HideWithOwner();
                return;
            }
            // The toolkit's word on the state may be a late one; where the manager can be asked, it is.
            const bool minimised = (FWidget->windowState() & Qt::WindowMinimized) &&
                                   (!WindowManager::Watching() || WindowManager::Iconic(FWidget));
            if (!minimised && !FShaded) return;
            // The window goes without a word from the program's user to the program; where the
            // keyboard was on it, or nowhere (a manager may have moved it to the rolled-up frame),
            // the main window takes it rather than whatever the manager would choose, nothing at
            // all with some. Asked before the window goes, as the program's own closes are. Where
            // the X server has it is what counts: the toolkit hears late that a window lost it.
            const WindowManager::TKeyboardPlace place = WindowManager::KeyboardPlace(FWidget);
            TForm* main = Application ? Application->MainForm() : nullptr;
            if ((place == WindowManager::TKeyboardPlace::OnWindow || place == WindowManager::TKeyboardPlace::Nowhere) &&
                main && main != this && main->FWidget && main->FWidget->isVisible() && !QApplication::activeModalWidget())
                main->RequestActivation();
            Close();
        });
    });
}

// The window leaves the screen without being closed: it is withdrawn, as a hidden window is, and
// keeps its settings for when the main window comes back.
void TForm::HideWithOwner() {
    if (!FVisible || FHiddenWithOwner || !FWidget || !FWidget->isVisible()) return;
    FHiddenWithOwner = true;
    StopFrameWatch();
    FWidget->hide();
    WindowWithdrawal::Hidden(FWidget, FShaded);
}

void TForm::ShowWithOwner(const std::function<void()>& Shown) {
    if (!FHiddenWithOwner || !FWidget) {
        if (Shown) Shown();
        return;
    }
    WindowWithdrawal::WhenWithdrawn(FWidget, [this, Shown] {
        Protected(this, [this] {
            if (!FHiddenWithOwner || !FVisible || FWidget->isVisible()) return;
            // The main window, just restored, keeps the keyboard: the window is mapped with a
            // user time of 0 (EWMH: not to be activated when mapped). The toolkit reads that wish
            // from its window's property at each map, but sets it from the widget only once.
            FWidget->setAttribute(Qt::WA_ShowWithoutActivating, true);
            if (QWindow* window = FWidget->windowHandle()) window->setProperty("_q_showWithoutActivating", true);
            ShowWindow(false);
            FWidget->setAttribute(Qt::WA_ShowWithoutActivating, false);
            if (QWindow* window = FWidget->windowHandle()) window->setProperty("_q_showWithoutActivating", false);
        });
        // Told whether or not the window came back, so that the main window never waits for it.
        if (Shown) Shown();
    });
}

void TForm::WindowManagerStateChanged(bool FrameTold) {
    if (!FWidget) return;
    TRect frame;
    // The frame of a hidden window is the one it was shown with until it is shown again: a manager
    // that is letting go of the window may clear its frame extents before its WM_STATE, and a
    // window shown again in between (a slow manager is not waited for long) would be placed and
    // sized with no frame at all. Only extents told while the window was shown are read, so that
    // a change of state heard after the window was shown again does not read the stale ones.
    if (FrameTold && FWidget->isVisible() && WindowManager::FrameExtents(FWidget, frame) &&
        (!FManagerFrameKnown || !(frame == FManagerFrame))) {
        FManagerFrameKnown = false;
        WindowGeometryChanged();
    }
    const bool shaded = FWidget->isVisible() && WindowManager::Shaded(FWidget);
    if (shaded == FShaded) return;
    FShaded = shaded;
    if (shaded && IsToolWindow() && FVisible) ToolWindowLeft();
}
