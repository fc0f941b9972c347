#include "x11_support.h"

#include <xcb/xcbext.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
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
        FWatched = {{Atom("_NET_WM_STATE"), {XCB_ATOM_ATOM, 64}},
                    {Atom("_NET_FRAME_EXTENTS"), {XCB_ATOM_CARDINAL, 4}},
                    {Atom("WM_STATE"), {Atom("WM_STATE"), 1}}};
        FWatched.erase(0); // a name the server did not know
    }

    ~TManagerProperties() override {
        for (auto& [key, known] : FKnown)
            if (known.Asked) xcb_discard_reply(FConnection, known.Asked->sequence);
    }

    std::vector<std::uint32_t> Read(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest) {
        auto watched = FWatched.find(name);
        if (!window || watched == FWatched.end() || watched->second.first != type || !Ours(window))
            return Property(window, name, type, Longest);
        TKnown& known = FKnown[{window, name}];
        if (!known.Value) {
            if (!known.Asked) known.Asked = Ask(window, name);
            Take(known, xcb_get_property_reply(FConnection, *known.Asked, nullptr), type);
        }
        std::vector<std::uint32_t> items = *known.Value;
        if (items.size() > Longest) items.resize(Longest);
        return items;
    }

    // The event of that change is not handed on (its sequence number, as an event carries it).
    void HeardByLayerOnly(xcb_window_t window, xcb_atom_t name, xcb_void_cookie_t change) {
        if (FWatched.count(name)) FLayerOnly[{window, name}] = static_cast<std::uint16_t>(change.sequence);
    }

    // Whether the property can be read without waiting on the server: known, or its answer back.
    bool Ready(xcb_window_t window, xcb_atom_t name) {
        auto known = FKnown.find({window, name});
        if (known == FKnown.end() || known->second.Value || !known->second.Asked) return true;
        void* reply = nullptr;
        if (!xcb_poll_for_reply(FConnection, known->second.Asked->sequence, &reply, nullptr)) return false;
        Take(known->second, static_cast<xcb_get_property_reply_t*>(reply), FWatched.at(name).first);
        return true;
    }

    void Hear(const xcb_property_notify_event_t* notify) {
        if (!FWatched.count(notify->atom)) return;
        TKnown& known = FKnown[{notify->window, notify->atom}];
        if (known.Asked) xcb_discard_reply(FConnection, known.Asked->sequence);
        known.Value.reset();
        known.Asked = Ask(notify->window, notify->atom);
        xcb_flush(FConnection);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY: {
            auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            Hear(notify);
            // Events come in the order of the requests: the first one heard for the property
            // after the change was made is that change's, or the change's was lost.
            const auto layerOnly = FLayerOnly.find({notify->window, notify->atom});
            if (layerOnly == FLayerOnly.end()) break;
            const bool ours = layerOnly->second == notify->sequence;
            FLayerOnly.erase(layerOnly);
            return ours;
        }
        case XCB_DESTROY_NOTIFY: {
            const xcb_window_t gone = reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
            std::erase_if(FLayerOnly, [gone](const auto& entry) { return entry.first.first == gone; });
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
        std::optional<std::vector<std::uint32_t>> Value;
    };

    // The answer to what was asked, as the value known from now on.
    static void Take(TKnown& known, xcb_get_property_reply_t* reply, xcb_atom_t type) {
        known.Value = Items(reply, type);
        known.Asked.reset();
    }

    xcb_get_property_cookie_t Ask(xcb_window_t window, xcb_atom_t name) {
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
    std::map<xcb_atom_t, std::pair<xcb_atom_t, std::uint32_t>> FWatched; // name: type, length
    std::map<std::pair<xcb_window_t, xcb_atom_t>, TKnown> FKnown;
    std::map<std::pair<xcb_window_t, xcb_atom_t>, std::uint16_t> FLayerOnly;
};

std::unique_ptr<TManagerProperties>& Properties() {
    static std::unique_ptr<TManagerProperties> properties;
    return properties;
}
} // namespace

std::vector<std::uint32_t> ManagerProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest) {
    return Properties() ? Properties()->Read(window, name, type, Longest) : Property(window, name, type, Longest);
}

void WatchManagerProperties() { InstallWatcher(Properties()); }

void HeardByLayerOnly(xcb_window_t window, xcb_atom_t name, xcb_void_cookie_t Change) {
    if (Properties()) Properties()->HeardByLayerOnly(window, name, Change);
}

void WhenHeard(xcb_window_t window, std::vector<xcb_atom_t> names, std::function<void()> then, int tries) {
    const bool ready = !Properties() || tries <= 0 ||
                       std::all_of(names.begin(), names.end(), [&](xcb_atom_t name) { return Properties()->Ready(window, name); });
    if (ready) {
        then();
        return;
    }
    QTimer::singleShot(1, qApp, [window, names = std::move(names), then = std::move(then), tries]() mutable {
        WhenHeard(window, std::move(names), std::move(then), tries - 1);
    });
}

namespace {
// The pointer's place from its events: the core ones, and those of the X Input extension (version
// 2), which the toolkit asks for in their place where the server has it.
class TPointerWatch : public QAbstractNativeEventFilter {
public:
    explicit TPointerWatch(xcb_connection_t* connection)
        : FConnection(connection),
          FAskedExtension(xcb_query_extension(connection, sizeof "XInputExtension" - 1, "XInputExtension")),
          FRoot(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {}
    ~TPointerWatch() override {
        if (FExtensionAsked) xcb_discard_reply(FConnection, FAskedExtension.sequence);
    }

    bool Latest(int& x, int& y) const {
        // Heard just now, as the notice being handled came with it: an older one may be where the
        // pointer left the program's windows, since when it has moved unheard.
        if (!FKnown || FHeard.elapsed() > FreshFor) return false;
        x = FX;
        y = FY;
        return true;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_MOTION_NOTIFY:
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            // The three share their layout up to the root position.
            auto* e = reinterpret_cast<xcb_motion_notify_event_t*>(event);
            Note(e->root, e->root_x, e->root_y);
            break;
        }
        case XCB_ENTER_NOTIFY:
        case XCB_LEAVE_NOTIFY: {
            auto* e = reinterpret_cast<xcb_enter_notify_event_t*>(event);
            Note(e->root, e->root_x, e->root_y);
            break;
        }
        case XCB_GE_GENERIC: {
            auto* e = reinterpret_cast<xcb_ge_generic_event_t*>(event);
            // XI_ButtonPress, XI_ButtonRelease, XI_Motion, XI_Enter and XI_Leave all carry the
            // root window at byte 20 and the root position as 16.16 fixed point at bytes 32 and
            // 36 of the protocol's event, which libxcb moves to 36 and 40 as it puts the full
            // sequence number at 32.
            if (e->extension != Opcode() || e->event_type < 4 || e->event_type > 8) break;
            const auto* bytes = reinterpret_cast<const unsigned char*>(event);
            std::uint32_t root;
            std::int32_t x, y;
            std::memcpy(&root, bytes + 20, 4);
            std::memcpy(&x, bytes + 36, 4);
            std::memcpy(&y, bytes + 40, 4);
            Note(root, static_cast<int>(std::floor(x / 65536.0)), static_cast<int>(std::floor(y / 65536.0)));
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void Note(xcb_window_t root, int x, int y) {
        if (root != FRoot) return; // another screen's, or not a pointer event as read
        FX = x;
        FY = y;
        FKnown = true;
        FHeard.start();
    }
    static constexpr int FreshFor = 50; // milliseconds

    // The extension's major opcode (0 where the server has none), its answer read when first needed.
    std::uint8_t Opcode() {
        if (FExtensionAsked) {
            FExtensionAsked = false;
            if (auto* reply = xcb_query_extension_reply(FConnection, FAskedExtension, nullptr)) {
                FOpcode = reply->present ? reply->major_opcode : 0;
                std::free(reply);
            }
        }
        return FOpcode;
    }

    xcb_connection_t* FConnection;
    xcb_query_extension_cookie_t FAskedExtension;
    bool FExtensionAsked = true;
    std::uint8_t FOpcode = 0;
    xcb_window_t FRoot;
    bool FKnown = false;
    int FX = 0, FY = 0;
    QElapsedTimer FHeard;
};

std::unique_ptr<TPointerWatch>& PointerWatch() {
    static std::unique_ptr<TPointerWatch> watch;
    return watch;
}
} // namespace

void WatchPointer() { InstallWatcher(PointerWatch()); }

bool LatestPointer(int& x, int& y) { return PointerWatch() && PointerWatch()->Latest(x, y); }

namespace {
// The state in a window's WM_STATE as the reader gives it; Withdrawn (0) when it has none.
template <typename Reader>
std::uint32_t WmStateBy(xcb_window_t window, Reader read) {
    const xcb_atom_t wmState = Atom("WM_STATE");
    const std::vector<std::uint32_t> state = read(window, wmState, wmState, 1);
    return state.empty() ? 0 : state[0];
}
} // namespace

std::uint32_t HeardWmState(xcb_window_t window) { return WmStateBy(window, ManagerProperty); }

std::uint32_t WmState(xcb_window_t window) { return WmStateBy(window, Property); }

bool SelectionOwned(const std::string& display, const std::string& selection) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    bool owned = false;
    if (!xcb_connection_has_error(c)) {
        const auto length = static_cast<std::uint16_t>(selection.size());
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
