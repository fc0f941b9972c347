// What the layer's X watchers share: the toolkit's X connection, atoms, a window's WM_STATE and
// the manager's word on the program's windows.
// Private to the layer; on a platform other than X there is no connection and nothing to watch.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace X11 {

// The toolkit's X connection, or none on a platform other than X.
xcb_connection_t* Connection();
// The X window of a top-level widget as it is now, or 0 while it has none (nothing is made). The
// toolkit makes a new one when a window's kind changes, and then only the window handle knows it:
// the widget's own id stays the old one.
xcb_window_t NativeWindow(QWidget* window);
// The atom of that name on the connection, looked up once.
xcb_atom_t Atom(const char* name);
// The 32-bit items of the window's property of that name and type (at most Longest of them), or
// none when it has no such property.
std::vector<std::uint32_t> Property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest);
// The window's WM_STATE as the server has it now: Normal (1) or Iconic (3) while a window manager
// holds the window, Withdrawn (0) otherwise, also when the window has none. (Whether the manager
// holds a window that the program hides decides whether it waits for the manager to let go before
// it shows the window again: that is asked of the server, not taken from the events heard so far.)
std::uint32_t WmState(xcb_window_t window);
// The same, as the server's events have told it so far (see ManagerProperty): right once the event
// of the manager's latest change has been handled, as when that event is what is being answered.
std::uint32_t HeardWmState(xcb_window_t window);

// The window manager's word on the program's own windows (_NET_WM_STATE, _NET_FRAME_EXTENTS and
// WM_STATE) as the X server's events have told it so far: each is asked for as soon as its change
// is heard, so that its value is back by the time the program reads it, and kept until the next change.
// Reading one so seldom waits on the server. Any other property, or a window not the program's, is
// read from the server. A loop that waits for the manager to set one, or a change made from what
// the manager has set, reads it with Property instead, as it must see the server's latest.
std::vector<std::uint32_t> ManagerProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest);
// Has the layer hear the X events that change the manager's properties; once, on X only.
void WatchManagerProperties();
// The program changed one of those properties of a window it is about to map, by the request
// Change, and the toolkit writes the property again as it maps the window: the event of the
// program's change is heard by the layer but not handed on to the toolkit, which would only ask
// the server for what the program just wrote (a round trip), and asks again at its own change.
void HeardByLayerOnly(xcb_window_t window, xcb_atom_t name, xcb_void_cookie_t Change);
// Runs Then once the named properties of the window, asked for as their change was heard, can be
// read without waiting on the server (at once when they can, or when they are not asked for): it
// is looked again each millisecond, and after Tries times Then runs all the same.
void WhenHeard(xcb_window_t window, std::vector<xcb_atom_t> names, std::function<void()> then, int tries = 20);

// Where the pointer was, on the root window, at the latest pointer event the server sent the
// program (a move, a press or release, the pointer coming into or leaving one of its windows), as
// the events are heard; false before any, and on a platform other than X. Once the pointer has
// left the program's windows it moves unheard: this is its place as it left, and so it is given only
// for a few milliseconds after it was heard, as the notice that came with it is handled.
bool LatestPointer(int& x, int& y);
// Has the layer hear the pointer's events; once, on X only.
void WatchPointer();

// Whether the selection of that name has an owner on the named X display, asked over a connection
// of its own: it works before the toolkit has made its connection. False when the display cannot
// be opened.
bool SelectionOwned(const std::string& display, const std::string& selection);

// Makes the watcher and has it see every X event, for the life of the toolkit's application
// object; does nothing on a platform other than X or when it is installed already.
template <typename Watcher>
void InstallWatcher(std::unique_ptr<Watcher>& slot) {
    if (slot) return;
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    slot = std::make_unique<Watcher>(connection);
    QCoreApplication::instance()->installNativeEventFilter(slot.get());
    // The watcher goes with the application object, before the connection does.
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [&slot] { slot.reset(); });
}

} // namespace X11
