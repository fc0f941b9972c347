/*
 * Shared X helpers for the layer, all built on the toolkit's own connection: the connection
 * itself, the first screen's root window, a widget's current X window and the top-level widget
 * owning an X window, cached atoms, and 32-bit property reads answered synchronously by the
 * server. Property sends a request and hands the reply to Items, which checks format and type,
 * copies the items and frees the reply. SelectionOwned alone opens and closes a connection of its
 * own, so it works without the toolkit's.
 */
#include "x11_support.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace X11 {

xcb_connection_t* Connection() {
    // Any platform but "xcb" gets no connection, so every helper that starts here does nothing off
    // X.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_window_t NativeWindow(QWidget* window) {
    QWindow* handle = window ? window->windowHandle() : nullptr;
    // A window handle without a platform window yet gives 0; winId would otherwise create one.
    return handle && handle->handle() ? static_cast<xcb_window_t>(handle->winId()) : 0;
}

QWidget* TopLevel(xcb_window_t window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (NativeWindow(w) == window) return w;
    return nullptr;
}

xcb_atom_t Atom(const char* name) {
    // A failed lookup (atom 0) is not stored, so the name is asked for again on the next call.
    static std::map<std::string, xcb_atom_t> atoms; // the user-interface thread's only
    if (auto it = atoms.find(name); it != atoms.end()) return it->second;
    xcb_connection_t* connection = Connection();
    if (!connection) return 0;
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_atom_t atom = 0;
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    if (atom) atoms.emplace(name, atom);
    return atom;
}

std::vector<std::uint32_t> Items(xcb_get_property_reply_t* reply, xcb_atom_t type) {
    std::vector<std::uint32_t> items;
    if (!reply) return items;
    if (reply->format == 32 && reply->type == type) {
        // The value length is in bytes: a 12-byte value gives 3 items.
        items.resize(static_cast<size_t>(xcb_get_property_value_length(reply)) / 4);
        if (!items.empty()) std::memcpy(items.data(), xcb_get_property_value(reply), items.size() * 4);
    }
    std::free(reply);
    return items;
}

std::vector<std::uint32_t> Property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window || !name || !type) return {};
    // The protocol counts Longest in 32-bit units, so at most Longest items come back.
    xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, name, type, 0, Longest);
    return Items(xcb_get_property_reply(connection, cookie, nullptr), type);
}



std::uint32_t WmState(xcb_window_t window) { return WmStateBy(window, Property); }

bool SelectionOwned(const std::string& display, const std::string& selection) {
    // xcb_connect hands back a connection object even when the display cannot be opened; the error
    // check covers that, and it is disconnected on every path.
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    bool owned = false;
    if (!xcb_connection_has_error(c)) {
        const auto length = static_cast<std::uint16_t>(selection.size());
        // With only_if_exists set, a name the server has never interned comes back as
        // XCB_ATOM_NONE, which nobody can own, and no atom is made just to ask.
        if (auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, length, selection.c_str()), nullptr)) {
            if (atom->atom != XCB_ATOM_NONE)
                if (auto* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr)) {
                    owned = owner->owner != XCB_WINDOW_NONE;
                    std::free(owner);
                }
            std::free(atom);
        }
    }
    xcb_disconnect(c);
    return owned;
}

} // namespace X11
