// Showing a window again right after hiding it, under an X window manager.
//
// A hidden top-level window is withdrawn: the program unmaps it and the window manager, which
// framed it, lets go of it and says so by removing the window's WM_STATE. A window mapped again
// before that may be taken by the manager as still its own and then dropped with the rest of the
// withdrawal: the program thinks it shown while nothing is on the screen. So a window hidden while
// a manager held it is shown again only once the manager has let go of it.
#pragma once

#include <functional>

class QWidget;

namespace WindowWithdrawal {

// Starts watching the window managers' replies; does nothing on a platform other than X.
void Install();
// The window has just been hidden: note whether a window manager has yet to let go of it.
// RolledUp: the manager had rolled it up (shaded), as it said in the window's states.
void Hidden(QWidget* window, bool RolledUp = false);
// A window manager has yet to let go of the window, hidden a moment ago.
bool Withdrawing(QWidget* window);
// Runs then at once when no window manager holds the window, or else as soon as the manager has
// let go of it (or after a second, for a manager that never says so). A later call replaces it.
void WhenWithdrawn(QWidget* window, std::function<void()> then);
// The window has gone; nothing is waited for on its behalf any more.
void Forget(QWidget* window);

} // namespace WindowWithdrawal
