/*
 * Shared X helpers, plus a cache of the _NET_WM_STATE and _NET_FRAME_EXTENTS properties that the
 * window manager sets on the program's top-level windows. Once WatchManagerProperties installs the
 * filter, each PropertyNotify for one of those properties drops the cached value and sends a fresh
 * request at once without waiting; ManagerProperty then reads that reply, or asks if none is out,
 * the first time the value is needed, and keeps it until the next change. DestroyNotify drops a
 * window's entries. Other properties, other types and windows that are not the program's top-level
 * ones go straight to the server.
 */
#include "x11_support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>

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

namespace {
// The 32-bit items of a property reply of that type; none for a missing reply or another type.
std::vector<std::uint32_t> Items(xcb_get_property_reply_t* reply, xcb_atom_t type) {
    std::vector<std::uint32_t> items;
    if (!reply) return items;
    if (reply->format == 32 && reply->type == type) {
        items.resize(static_cast<size_t>(xcb_get_property_value_length(reply)) / 4);
        if (!items.empty()) std::memcpy(items.data(), xcb_get_property_value(reply), items.size() * 4);
    }
    std::free(reply);
    return items;
}
} // namespace

std::vector<std::uint32_t> Property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window || !name || !type) return {};
    xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, name, type, 0, Longest);
    return Items(xcb_get_property_reply(connection, cookie, nullptr), type);
}

namespace {
class TManagerProperties : public QAbstractNativeEventFilter {
public:
    explicit TManagerProperties(xcb_connection_t* connection) : FConnection(connection) {
        // Each property with the type and length that the layer reads it with.
        FWatched = {{Atom("_NET_WM_STATE"), {XCB_ATOM_ATOM, 64}}, {Atom("_NET_FRAME_EXTENTS"), {XCB_ATOM_CARDINAL, 4}}};
        // Atom gives 0 for a name it could not intern; any such entry lands on key 0 and is
        // removed here, so every key is a real atom.
        FWatched.erase(0); // a name the server did not know
    }

    // Requests whose replies were never read are discarded so that xcb does not keep them.
    ~TManagerProperties() override {
        for (auto& [key, known] : FKnown)
            if (known.Asked) xcb_discard_reply(FConnection, known.Asked->sequence);
    }

    std::vector<std::uint32_t> Read(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest) {
        auto watched = FWatched.find(name);
        // Only a watched name read with its watched type on a program top-level window is served
        // from the cache.
        if (!window || watched == FWatched.end() || watched->second.first != type || !Ours(window))
            return Property(window, name, type, Longest);
        TKnown& known = FKnown[{window, name}];
        if (!known.Value) {
            // With no change heard yet the request is sent now; either way the reply is waited for
            // here, then the cookie is cleared so it is not discarded later.
            if (!known.Asked) known.Asked = Ask(window, name);
            known.Value = Items(xcb_get_property_reply(FConnection, *known.Asked, nullptr), type);
            known.Asked.reset();
        }
        std::vector<std::uint32_t> items = *known.Value;
        // The cache holds up to the watched length (64 or 4 items); asking _NET_WM_STATE with
        // Longest 1 when it holds three atoms gives the first.
        if (items.size() > Longest) items.resize(Longest);
        return items;
    }

    void Hear(const xcb_property_notify_event_t* notify) {
        if (!FWatched.count(notify->atom)) return;
        TKnown& known = FKnown[{notify->window, notify->atom}];
        // An older request still out carries a stale value; its reply is discarded unread.
        if (known.Asked) xcb_discard_reply(FConnection, known.Asked->sequence);
        known.Value.reset();
        known.Asked = Ask(notify->window, notify->atom);
        // Flushed at once, so the reply is usually queued by the time Read waits for it.
        xcb_flush(FConnection);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        // Always false: the filter only watches, and the toolkit still gets every event.
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY:
            Hear(reinterpret_cast<xcb_property_notify_event_t*>(event));
            break;
        case XCB_DESTROY_NOTIFY: {
            const xcb_window_t gone = reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
            // Every entry of the destroyed window goes, each outstanding request discarded with
            // it.
            for (auto it = FKnown.begin(); it != FKnown.end();) {
                if (it->first.first != gone) {
                    ++it;
                    continue;
                }
                if (it->second.Asked) xcb_discard_reply(FConnection, it->second.Asked->sequence);
                it = FKnown.erase(it);
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    struct TKnown {
        std::optional<xcb_get_property_cookie_t> Asked; // asked for, its reply not yet read
        // Unset: must be read; set but empty: the window has no such property.
        std::optional<std::vector<std::uint32_t>> Value;
    };

    xcb_get_property_cookie_t Ask(xcb_window_t window, xcb_atom_t name) {
        // Only called with names already found in FWatched, so at never misses.
        const auto& [type, longest] = FWatched.at(name);
        return xcb_get_property(FConnection, 0, window, name, type, 0, longest);
    }

    // A top-level window of the program's: the toolkit has the server tell it of every change of
    // its properties, and so the layer hears them too.
    static bool Ours(xcb_window_t window) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (NativeWindow(w) == window) return true;
        return false;
    }

    xcb_connection_t* FConnection;
    // Property name to the type and the number of 32-bit items it is read with.
    std::map<xcb_atom_t, std::pair<xcb_atom_t, std::uint32_t>> FWatched; // name: type, length
    std::map<std::pair<xcb_window_t, xcb_atom_t>, TKnown> FKnown;
};

std::unique_ptr<TManagerProperties>& Properties() {
    // Null until WatchManagerProperties installs the watcher; InstallWatcher resets it when the
    // application object goes.
    static std::unique_ptr<TManagerProperties> properties;
    return properties;
}
} // namespace

std::vector<std::uint32_t> ManagerProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest) {
    // Before the watcher is installed, or off X, reads go straight to the server.
    return Properties() ? Properties()->Read(window, name, type, Longest) : Property(window, name, type, Longest);
}

void WatchManagerProperties() { InstallWatcher(Properties()); }

std::uint32_t WmState(xcb_window_t window) {
    const xcb_atom_t wmState = Atom("WM_STATE");
    // WM_STATE's type is its own atom; only its first item, the state, is read, and a missing
    // property gives 0.
    const std::vector<std::uint32_t> state = Property(window, wmState, wmState, 1);
    return state.empty() ? 0 : state[0];
}

} // namespace X11
