#include "window_manager.h"

#include "peers.h"
#include "x11_support.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace WindowManager {
namespace {

// How long a window waits for the manager's estimate of its frame. Managers answer within a
// millisecond or two; this is the bound for one that is busy, after which the window is sized with
// the frame last seen and sized again when the answer comes.
constexpr int EstimateWait = 250;

// The X window on the screen, made first if need be.
xcb_window_t MadeNativeWindow(QWidget* window) {
    if (!window || !window->isWindow()) return 0;
    window->winId();
    return X11::NativeWindow(window);
}
template <typename Reply>
struct TFree {
    void operator()(Reply* r) const { std::free(r); }
};
template <typename Reply>
using TReply = std::unique_ptr<Reply, TFree<Reply>>;

class TManager : public QAbstractNativeEventFilter {
public:
    explicit TManager(xcb_connection_t* connection)
        : FConnection(connection), FFrameExtents(X11::Atom("_NET_FRAME_EXTENTS")),
          FRequestFrameExtents(X11::Atom("_NET_REQUEST_FRAME_EXTENTS")), FState(X11::Atom("_NET_WM_STATE")),
          FShaded(X11::Atom("_NET_WM_STATE_SHADED")), FSupported(X11::Atom("_NET_SUPPORTED")) {}

    bool FrameExtents(QWidget* window, TRect& frame) {
        const xcb_window_t id = MadeNativeWindow(window);
        if (!id || !FFrameExtents || !ReadExtents(id, frame)) return false;
        // Some managers leave no frame on a window they let go of: that says nothing of the frame
        // it gets when it is shown again.
        return !(frame == TRect{}) || Held(id);
    }

    bool RequestFrameExtents(QWidget* window, TRect& frame) {
        const xcb_window_t id = MadeNativeWindow(window);
        if (!id || !FFrameExtents || !Supports(id, FRequestFrameExtents)) return false;
        if (!SendRequest(id)) return false;
        if (FSilent) return false;
        // The manager answers by setting the property; its answer is read straight from the
        // server, so nothing else of the program runs while the window waits for it.
        QElapsedTimer waited;
        waited.start();
        do {
            if (ReadExtents(id, frame)) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        } while (waited.elapsed() < EstimateWait);
        FSilent = true;
        return false;
    }

    std::vector<xcb_atom_t> States(xcb_window_t id) {
        std::vector<xcb_atom_t> states;
        if (!id || !FState) return states;
        xcb_get_property_cookie_t cookie = xcb_get_property(FConnection, 0, id, FState, XCB_ATOM_ATOM, 0, 64);
        TReply<xcb_get_property_reply_t> reply{xcb_get_property_reply(FConnection, cookie, nullptr)};
        if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return states;
        const int n = xcb_get_property_value_length(reply.get()) / 4;
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(data, data + n);
        return states;
    }

    bool Shaded(QWidget* window) {
        if (!FShaded) return false;
        for (xcb_atom_t a : States(MadeNativeWindow(window)))
            if (a == FShaded) return true;
        return false;
    }

    void Unshade(QWidget* window) {
        const xcb_window_t id = MadeNativeWindow(window);
        if (!id || !Shaded(window)) return;
        if (Held(id)) {
            // _NET_WM_STATE request: remove (0) the shaded state, asked by an application (1).
            SendToRoot(id, FState, {0, FShaded, 0, 1, 0});
        } else {
            std::vector<xcb_atom_t> states = States(id);
            std::erase(states, FShaded);
            xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, id, FState, XCB_ATOM_ATOM, 32,
                                static_cast<std::uint32_t>(states.size()), states.data());
        }
        xcb_flush(FConnection);
    }

    static bool Held(xcb_window_t id) {
        const std::uint32_t state = X11::WmState(id);
        return state == 1 || state == 3;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
        auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (notify->atom != FState && notify->atom != FFrameExtents) return false;
        const xcb_window_t id = notify->window;
        // Told once the toolkit has handled this event too, and once for a burst of changes.
        if (!FChanged.insert(id).second) return false;
        QTimer::singleShot(0, qApp, [this, id] {
            FChanged.erase(id);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = dynamic_cast<TFormWindow*>(w); window && X11::NativeWindow(window) == id) {
                    window->ManagerStateChanged();
                    return;
                }
        });
        return false;
    }

private:
    bool ReadExtents(xcb_window_t id, TRect& frame) {
        xcb_get_property_cookie_t cookie = xcb_get_property(FConnection, 0, id, FFrameExtents, XCB_ATOM_CARDINAL, 0, 4);
        TReply<xcb_get_property_reply_t> reply{xcb_get_property_reply(FConnection, cookie, nullptr)};
        if (!reply || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL ||
            xcb_get_property_value_length(reply.get()) < 16)
            return false;
        std::uint32_t v[4]; // left, right, top, bottom
        std::memcpy(v, xcb_get_property_value(reply.get()), sizeof v);
        for (std::uint32_t x : v)
            if (x > 4096) return false; // not a frame any screen shows
        frame = {static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3])};
        return true;
    }

    // The manager lists the hint among those it supports (_NET_SUPPORTED on the root window); a
    // manager that does not is not asked, and not waited for.
    bool Supports(xcb_window_t id, xcb_atom_t hint) {
        const xcb_window_t root = Root(id);
        if (!root || !FSupported || !hint) return false;
        xcb_get_property_cookie_t cookie = xcb_get_property(FConnection, 0, root, FSupported, XCB_ATOM_ATOM, 0, 1024);
        TReply<xcb_get_property_reply_t> reply{xcb_get_property_reply(FConnection, cookie, nullptr)};
        if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return false;
        const int n = xcb_get_property_value_length(reply.get()) / 4;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        return std::find(atoms, atoms + n, hint) != atoms + n;
    }

    xcb_window_t Root(xcb_window_t id) {
        if (FRoot) return FRoot;
        TReply<xcb_get_geometry_reply_t> reply{xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, id), nullptr)};
        if (reply) FRoot = reply->root;
        return FRoot;
    }

    bool SendToRoot(xcb_window_t id, xcb_atom_t type, std::initializer_list<std::uint32_t> data) {
        const xcb_window_t root = Root(id);
        if (!root || !type) return false;
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = type;
        int i = 0;
        for (std::uint32_t d : data) event.data.data32[i++] = d;
        xcb_send_event(FConnection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        return true;
    }

    bool SendRequest(xcb_window_t id) {
        if (!SendToRoot(id, FRequestFrameExtents, {})) return false;
        xcb_flush(FConnection);
        return true;
    }

    xcb_connection_t* FConnection;
    xcb_atom_t FFrameExtents, FRequestFrameExtents, FState, FShaded, FSupported;
    xcb_window_t FRoot = 0;
    std::set<xcb_window_t> FChanged;
    bool FSilent = false; // the manager let an estimate wait out once: it is not waited for again
};

std::unique_ptr<TManager>& Manager() {
    static std::unique_ptr<TManager> manager;
    return manager;
}

} // namespace

void Install() { X11::InstallWatcher(Manager()); }

bool Watching() { return Manager() != nullptr; }

unsigned long long NativeId(QWidget* window) { return X11::NativeWindow(window); }

bool FrameExtents(QWidget* window, TRect& frame) { return Manager() && Manager()->FrameExtents(window, frame); }

bool RequestFrameExtents(QWidget* window, TRect& frame) {
    return Manager() && Manager()->RequestFrameExtents(window, frame);
}

bool Shaded(QWidget* window) { return Manager() && Manager()->Shaded(window); }

void Unshade(QWidget* window) {
    if (Manager()) Manager()->Unshade(window);
}

bool Iconic(QWidget* window) { return Manager() && X11::WmState(MadeNativeWindow(window)) == 3; }

} // namespace WindowManager
