#include "window_withdrawal.h"

#include "window_manager.h"
#include "manager_properties.h"
#include "x11_support.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstring>
#include <map>
#include <memory>

namespace WindowWithdrawal {
namespace {

using X11::NativeWindow;

struct TPending {
    QPointer<QWidget> Window;
    std::function<void()> Then;
    bool Waiting = false;
    bool UnmapWhenMapped = false; // unrolled to be withdrawn: unmapped as soon as it is mapped
    unsigned Asks = 0; // the program's requests that the manager let go of the window
};

class TWatcher : public QAbstractNativeEventFilter {
public:
    explicit TWatcher(xcb_connection_t*) : FWmState(X11::Atom("WM_STATE")) {}

    // Normal (1) or Iconic (3): a window manager holds the window. Withdrawn (0) or no property:
    // none does.
    static bool Held(std::uint32_t state) { return state == 1 || state == 3; }

    void Hidden(QWidget* window, bool RolledUp) {
        xcb_window_t id = NativeWindow(window);
        if (!id) return;
        TPending& p = FPending[id];
        p.Window = window;
        p.Then = nullptr;
        // Asked of the server: a change of the manager's that is still on its way here would
        // otherwise have the window shown again before the manager has let go of it.
        const std::uint32_t state = X11::WmState(id);
        p.Waiting = Held(state);
        p.UnmapWhenMapped = false;
        if (!p.Waiting) return;
        // A manager that minimised the window unmapped it itself; the program's unmap then changes
        // nothing, and the synthetic notice that the toolkit sent may be taken by a manager as the
        // one it awaited for its own unmap. The notice goes once more; a manager that has let go
        // of the window already ignores it.
        if (state == 3) SendUnmapNotice(id);
        // A manager may unmap the window itself as it rolls it up: the program's unmap then
        // changes nothing and the manager, which may not take the synthetic notice, keeps it
        // rolled up on the screen. Unrolled, the window is mapped by the manager again and
        // unmapped at once, which any manager takes as the withdrawal.
        if (RolledUp) {
            p.UnmapWhenMapped = true;
            WindowManager::Unshade(window);
        }
        AwaitManager(id);
    }

    bool Withdrawing(QWidget* window) {
        auto it = FPending.find(NativeWindow(window));
        return it != FPending.end() && it->second.Waiting;
    }

    void WhenWithdrawn(QWidget* window, std::function<void()> then) {
        auto it = FPending.find(NativeWindow(window));
        if (it == FPending.end() || !it->second.Waiting) {
            then();
            return;
        }
        it->second.Then = std::move(then);
    }

    void Forget(QWidget* window) {
        for (auto it = FPending.begin(); it != FPending.end();)
            it = it->second.Window == window || !it->second.Window ? FPending.erase(it) : std::next(it);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || FPending.empty()) return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY) {
            const xcb_window_t id = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            auto it = FPending.find(id);
            if (it != FPending.end() && it->second.UnmapWhenMapped && it->second.Window &&
                !it->second.Window->isVisible()) {
                it->second.UnmapWhenMapped = false;
                xcb_connection_t* connection = X11::Connection();
                xcb_unmap_window(connection, id);
                xcb_flush(connection);
                AwaitManager(id);
            }
            return false;
        }
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
        auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (notify->atom != FWmState) return false;
        auto it = FPending.find(notify->window);
        if (it == FPending.end() || !it->second.Waiting) return false;
        // Looked at once the toolkit, and the layer's own watcher of the manager's word, have heard
        // this event too: the property is asked for as its change is heard.
        const xcb_window_t id = notify->window;
        QTimer::singleShot(0, qApp, [this, id] {
            X11::WhenHeard(id, {FWmState}, [this, id] {
                const auto it = FPending.find(id);
                if (it != FPending.end() && it->second.Waiting && !Held(X11::HeardWmState(id))) Release(id);
            });
        });
        return false;
    }

private:
    // A manager takes the program's requests in order: once it has done all it was asked up to the
    // latest one about the window, it has let go of the window or never will (one that leaves the
    // property behind, say); the window is not kept away for good. Only a later request waits on.
    void AwaitManager(xcb_window_t id) {
        TPending& p = FPending[id];
        const unsigned asks = ++p.Asks;
        WindowManager::WhenCaughtUp(p.Window, [this, id, asks] {
            const auto it = FPending.find(id);
            if (it != FPending.end() && it->second.Waiting && it->second.Asks == asks) Release(id);
        });
    }

    // ICCCM's synthetic UnmapNotify to the root window, which withdraws a window that is unmapped.
    static void SendUnmapNotice(xcb_window_t id) {
        xcb_connection_t* connection = X11::Connection();
        const xcb_window_t root = X11::RootWindow(connection);
        char buffer[32] = {}; // every X event is 32 bytes on the wire
        auto* notice = reinterpret_cast<xcb_unmap_notify_event_t*>(buffer);
        notice->response_type = XCB_UNMAP_NOTIFY;
        notice->event = root;
        notice->window = id;
        notice->from_configure = 0;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, buffer);
        xcb_flush(connection);
    }

    void Release(xcb_window_t id) {
        auto it = FPending.find(id);
        if (it == FPending.end()) return;
        std::function<void()> then = std::move(it->second.Then);
        QPointer<QWidget> window = it->second.Window;
        FPending.erase(it);
        if (then && window) then();
    }

    xcb_atom_t FWmState = 0;
    std::map<xcb_window_t, TPending> FPending;
};

std::unique_ptr<TWatcher>& Watcher() {
    static std::unique_ptr<TWatcher> watcher;
    return watcher;
}

} // namespace

void Install() { X11::InstallWatcher(Watcher()); }

void Hidden(QWidget* window, bool RolledUp) {
    if (Watcher() && window && window->isWindow()) Watcher()->Hidden(window, RolledUp);
}

bool Withdrawing(QWidget* window) {
    return Watcher() && window && Watcher()->Withdrawing(window);
}

void WhenWithdrawn(QWidget* window, std::function<void()> then) {
    if (Watcher() && window)
        Watcher()->WhenWithdrawn(window, std::move(then));
    else
        then();
}

void Forget(QWidget* window) {
    if (Watcher()) Watcher()->Forget(window);
}

} // namespace WindowWithdrawal
