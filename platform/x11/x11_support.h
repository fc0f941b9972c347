// What the layer's X code shares: the toolkit's X connection, atoms, a window's properties and its
// WM_STATE as the server has them, and the watchers of X events.
// Private to the layer; on a platform other than X there is no connection and nothing to watch.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace X11 {

// The toolkit's X connection, or none on a platform other than X.
xcb_connection_t* Connection();
// The root window of the connection's first screen (the program's screen).
xcb_window_t RootWindow(xcb_connection_t* connection);
// The X window of a top-level widget as it is now, or 0 while it has none (nothing is made). The
// toolkit makes a new one when a window's kind changes, and then only the window handle knows it:
// the widget's own id stays the old one.
xcb_window_t NativeWindow(QWidget* window);
// The program's top-level widget whose X window that is, or none. The toolkit has the server tell
// it of every change of its top-level windows' properties, and so the layer hears them too.
QWidget* TopLevel(xcb_window_t window);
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
// The state in a window's WM_STATE as Read (Property, or ManagerProperty) gives the property;
// Withdrawn (0) when it has none.
template <typename Reader>
std::uint32_t WmStateBy(xcb_window_t window, Reader read) {
    const xcb_atom_t wmState = Atom("WM_STATE");
    const std::vector<std::uint32_t> state = read(window, wmState, wmState, 1);
    return state.empty() ? 0 : state[0];
}

// Whether the selection of that name has an owner on the named X display, asked over a connection
// of its own: it works before the toolkit has made its connection. False when the display cannot
// be opened.
bool SelectionOwned(const std::string& display, const std::string& selection);

// The 32-bit items of a property reply of that type, and the reply freed; none for a missing reply
// or another type.
std::vector<std::uint32_t> Items(xcb_get_property_reply_t* reply, xcb_atom_t type);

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
