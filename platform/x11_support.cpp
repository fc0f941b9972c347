#include "x11_support.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace X11 {

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t NativeWindow(QWidget* window) {
    QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle && handle->handle() ? static_cast<xcb_window_t>(handle->winId()) : 0;
}

xcb_atom_t Atom(const char* name) {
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

std::uint32_t WmState(xcb_window_t window) {
    xcb_connection_t* connection = Connection();
    const xcb_atom_t wmState = Atom("WM_STATE");
    if (!connection || !window || !wmState) return 0;
    xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, wmState, wmState, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply) return 0;
    std::uint32_t state = 0;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        std::memcpy(&state, xcb_get_property_value(reply), 4);
    std::free(reply);
    return state;
}

} // namespace X11
