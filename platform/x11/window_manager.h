// What the layer asks of an X window manager and hears from it, by the conventions every manager
// follows (ICCCM and EWMH) rather than by one manager's habits.
//
// Frames. A manager frames a window when it maps it, and says how thick the frame is in the
// window's _NET_FRAME_EXTENTS. A window not mapped yet can ask for the extents it will get
// (_NET_REQUEST_FRAME_EXTENTS), so that it is sized and placed with its real frame from the start
// instead of a guess taken from some other window.
//
// States. The manager keeps a window's states in _NET_WM_STATE; the toolkit reports minimised,
// maximised and full-screen windows, but not shaded ones (rolled up to their title bar), which
// are watched here.
//
// On a platform other than X every call does nothing and answers "no".
#pragma once

#include "platform/objects/types.h"

#include <QEvent>

#include <functional>

class QWidget;
class QPoint;

namespace WindowManager {

// Starts listening to the window manager; does nothing on a platform other than X.
void Install();
// The layer listens to an X window manager (the calls below can answer).
bool Watching();

// The id of the top-level window's native window, or 0 while it has none. The toolkit makes a new
// native window when a window's kind changes; the widget's own id stays the old one.
unsigned long long NativeId(QWidget* window);

// The frame that the manager draws, or will draw, round the top-level window: its
// _NET_FRAME_EXTENTS. False when the window has none.
bool FrameExtents(QWidget* window, TRect& frame);
// Asks the manager for an estimate of the frame the window will get, and gives it a moment to
// answer (the window's kind and settings must be final). Only a manager that lists the request
// among the hints it supports is asked; one that lets a request wait out is not waited for again.
// False when no answer came.
bool RequestFrameExtents(QWidget* window, TRect& frame);

// The manager has rolled the window up to its title bar.
bool Shaded(QWidget* window);
// Moves a window that the manager holds back to its client area's place (in the toolkit's
// coordinates) when the X server has it elsewhere: a manager may map a window shown again right
// after it was hidden at another place and not tell the toolkit. True when it had to.
bool PutBack(QWidget* window, QPoint client);
// Unrolls a shaded window: asks the manager when it holds the window, else clears the state that
// a manager may have left on a withdrawn window, so that it is not mapped rolled up.
void Unshade(QWidget* window);
// Has task bars and pagers leave the window out (_NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER). Before
// the map (Mapped false) they are added to the window's states, which the manager reads as it takes
// the window in hand and the toolkit keeps as it adds its own. Right after the map they are added
// there too and asked for by a request, for a window that the toolkit made anew as it mapped it
// (it does when its kind or owner changed while it was hidden), whose states are the toolkit's
// alone. A manager removes them as it lets go of the window: they are given at each map.
void SkipTaskbar(QWidget* window, bool Mapped);
// The manager holds the window iconified (minimised), as its WM_STATE says.
bool Iconic(QWidget* window);
// Gives the keyboard to the program's window To, on the screen (mapped and exposed), straight from
// its window From while From holds it, as a program that holds the keyboard may (ICCCM's locally
// active input model); nothing when the keyboard is elsewhere. The manager hears of it from the X
// server before anything the program asks next.
void HandKeyboard(QWidget* from, QWidget* to);

// Where the X server has the keyboard, seen from a window of the program's: on the window or on the
// frame round it, on no window at all, on another shown window of the program's, or elsewhere (on
// another program's window, say). Off X, the toolkit's active window answers.
enum class TKeyboardPlace { OnWindow, Nowhere, OnProgram, Elsewhere };
TKeyboardPlace KeyboardPlace(QWidget* window);

// Calls Then once the window manager has handled every request that reached the X server before
// this call, and so made every change that those requests bring (the windows a manager minimises
// together, say, are all minimised then). A manager handles requests in order and configures a
// window it does not manage as it is asked: a window of the layer's own, never mapped, is asked
// for a new size, which comes once the manager has got that far. With no manager, or on another
// platform, Then is called from the event loop. Not called once Context is gone; called all the
// same after a long time if the manager answers nothing at all.
void WhenCaughtUp(QObject* context, std::function<void()> Then);

// The window's shaded state or frame extents changed: the top-level window is sent this event
// once the toolkit has seen the change too, saying whether the frame extents changed while the
// window was shown.
class TStateChangedEvent : public QEvent {
public:
    explicit TStateChangedEvent(bool FrameTold) : QEvent(Type()), FrameTold(FrameTold) {}
    static QEvent::Type Type();
    const bool FrameTold;
};

} // namespace WindowManager
