/*
 * Keeps a per-window copy of three window-manager properties of the program's top-level windows,
 * so they can be read without a round trip to the X server. A native event filter re-requests a
 * property as soon as a property-notify event for it arrives. Read then returns the copy, or
 * blocks only on a reply that is still outstanding. Ready polls for that reply without blocking,
 * and WhenHeard uses it to defer work until the reply is in. Destroy events drop a window's
 * entries. The free functions use the single instance held by Properties(); until InstallWatcher
 * sets it, every read goes straight to the server.
 */
#include "manager_properties.h"

#include "x11_support.h"

#include <xcb/xcbext.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace X11 {

namespace {
class TManagerProperties : public QAbstractNativeEventFilter {
public:
    explicit TManagerProperties(xcb_connection_t* connection) : FConnection(connection) {
        // Each property with the type and length that the layer reads it with.
        FWatched = {{Atom("_NET_WM_STATE"), {XCB_ATOM_ATOM, 64}},
                    {Atom("_NET_FRAME_EXTENTS"), {XCB_ATOM_CARDINAL, 4}},
                    {Atom("WM_STATE"), {Atom("WM_STATE"), 1}}};
        // Atoms the server failed to intern all collapse onto key 0, since the map keeps only the
        // first of equal keys, so one erase removes every such entry.
        FWatched.erase(0); // a name the server did not know
    }

    // Replies still outstanding are discarded, so libxcb does not keep them queued on the
    // connection.
    ~TManagerProperties() override {
        for (auto& [key, known] : FKnown)
            if (known.Asked) xcb_discard_reply(FConnection, known.Asked->sequence);
    }

    std::vector<std::uint32_t> Read(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest) {
        auto watched = FWatched.find(name);
        // Falls through to a direct server read when the window is 0, the property is not watched,
        // or the caller asks for a different type than the one watched. It also does so when
        // TopLevel does not find the window.
        if (!window || watched == FWatched.end() || watched->second.first != type || !TopLevel(window))
            return Property(window, name, type, Longest);
        TKnown& known = FKnown[{window, name}];
        if (!known.Value) {
            if (!known.Asked) known.Asked = Ask(window, name);
            // Blocks only here, when a request is still outstanding or was never sent for this
            // window.
            Take(known, xcb_get_property_reply(FConnection, *known.Asked, nullptr), type);
        }
        std::vector<std::uint32_t> items = *known.Value;
        // The copy holds at most the watched length, so a larger Longest gets no more than that.
        // For example, Longest 2 on _NET_FRAME_EXTENTS returns its first two of four items.
        if (items.size() > Longest) items.resize(Longest);
        return items;
    }

    // The event of that change is not handed on (its sequence number, as an event carries it).
    void HeardByLayerOnly(xcb_window_t window, xcb_atom_t name, xcb_void_cookie_t change) {
        // Only the low 16 bits are kept, because the sequence number in a core event has that
        // width.
        if (FWatched.count(name)) FLayerOnly[{window, name}] = static_cast<std::uint16_t>(change.sequence);
    }

    // Whether the property can be read without waiting on the server: known, or its answer back.
    bool Ready(xcb_window_t window, xcb_atom_t name) {
        auto known = FKnown.find({window, name});
        // Reports ready when there is no entry, a value is already taken, or nothing is
        // outstanding.
        if (known == FKnown.end() || known->second.Value || !known->second.Asked) return true;
        void* reply = nullptr;
        // Returns 0 while the reply has not arrived, without waiting for it.
        if (!xcb_poll_for_reply(FConnection, known->second.Asked->sequence, &reply, nullptr)) return false;
        Take(known->second, static_cast<xcb_get_property_reply_t*>(reply), FWatched.at(name).first);
        return true;
    }

    void Hear(const xcb_property_notify_event_t* notify) {
        if (!FWatched.count(notify->atom)) return;
        TKnown& known = FKnown[{notify->window, notify->atom}];
        // Any earlier request is dropped, so the copy always comes from a request made after the
        // latest change.
        if (known.Asked) xcb_discard_reply(FConnection, known.Asked->sequence);
        known.Value.reset();
        known.Asked = Ask(notify->window, notify->atom);
        // The flush sends the request at once, so its reply is likely back before anyone reads the
        // property.
        xcb_flush(FConnection);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        // Masking 0x80 strips the bit that marks events sent by clients, so those are handled the
        // same way.
        switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY: {
            auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            Hear(notify);
            // Events come in the order of the requests: the first one heard for the property
            // after the change was made is that change's, or the change's was lost.
            const auto layerOnly = FLayerOnly.find({notify->window, notify->atom});
            if (layerOnly == FLayerOnly.end()) break;
            const bool ours = layerOnly->second == notify->sequence;
            // The entry is erased whether or not the sequence numbers match, so only the first
            // event after the change is compared.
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
        // Reads from offset 0, with the length counted in 32-bit units, without deleting the
        // property.
        return xcb_get_property(FConnection, 0, window, name, type, 0, longest);
    }

    xcb_connection_t* FConnection;
    std::map<xcb_atom_t, std::pair<xcb_atom_t, std::uint32_t>> FWatched; // name: type, length
    std::map<std::pair<xcb_window_t, xcb_atom_t>, TKnown> FKnown;
    std::map<std::pair<xcb_window_t, xcb_atom_t>, std::uint16_t> FLayerOnly;
};

std::unique_ptr<TManagerProperties>& Properties() {
    // Stays null until InstallWatcher fills it; every free function checks it first.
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
    // Ready at once when nothing is watched, when the tries are used up, or when every name is
    // ready.
    const bool ready = !Properties() || tries <= 0 ||
                       std::all_of(names.begin(), names.end(), [&](xcb_atom_t name) { return Properties()->Ready(window, name); });
    if (ready) {
        then();
        return;
    }
    // Each retry lowers tries by one. With the default of 20, then runs after at most twenty
    // one-millisecond waits, even if a reply is still outstanding.
    QTimer::singleShot(1, qApp, [window, names = std::move(names), then = std::move(then), tries]() mutable {
        WhenHeard(window, std::move(names), std::move(then), tries - 1);
    });
}

// WM_STATE is decoded by WmStateBy, but read through the kept copy.
std::uint32_t HeardWmState(xcb_window_t window) { return WmStateBy(window, ManagerProperty); }

} // namespace X11
