#include "window_manager.h"

#include "manager_properties.h"
#include "pointer_watch.h"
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
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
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

class TManager : public QAbstractNativeEventFilter {
public:
    explicit TManager(xcb_connection_t* connection)
        : FConnection(connection), FFrameExtents(X11::Atom("_NET_FRAME_EXTENTS")),
          FRequestFrameExtents(X11::Atom("_NET_REQUEST_FRAME_EXTENTS")), FState(X11::Atom("_NET_WM_STATE")),
          FShaded(X11::Atom("_NET_WM_STATE_SHADED")), FSupported(X11::Atom("_NET_SUPPORTED")),
          FSkipTaskbar(X11::Atom("_NET_WM_STATE_SKIP_TASKBAR")), FSkipPager(X11::Atom("_NET_WM_STATE_SKIP_PAGER")),
          FActiveWindow(X11::Atom("_NET_ACTIVE_WINDOW")) {}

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
            if (ReadExtents(id, frame, true)) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        } while (waited.elapsed() < EstimateWait);
        FSilent = true;
        return false;
    }

    // A property the manager sets, as the events have told it, or, Fresh, as the server has it now.
    static std::vector<std::uint32_t> Told(xcb_window_t id, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest,
                                           bool Fresh) {
        return Fresh ? X11::Property(id, name, type, Longest) : X11::ManagerProperty(id, name, type, Longest);
    }

    std::vector<xcb_atom_t> States(xcb_window_t id, bool Fresh = false) { return Told(id, FState, XCB_ATOM_ATOM, 64, Fresh); }

    bool Shaded(QWidget* window) { return IsShaded(States(MadeNativeWindow(window))); }

    void Unshade(QWidget* window) {
        const xcb_window_t id = MadeNativeWindow(window);
        std::vector<xcb_atom_t> states = States(id, true);
        if (!id || !IsShaded(states)) return;
        if (Held(id)) {
            // _NET_WM_STATE request: remove (0) the shaded state, asked by an application (1).
            SendToRoot(id, FState, {0, FShaded, 0, 1, 0});
        } else {
            std::erase(states, FShaded);
            xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, id, FState, XCB_ATOM_ATOM, 32,
                                static_cast<std::uint32_t>(states.size()), states.data());
        }
        xcb_flush(FConnection);
    }

    // After the map, the request is sent right after the map request, so that the manager, which
    // takes the two in order, has the window in hand when the message comes.
    void SkipTaskbar(QWidget* window, bool Mapped) {
        const xcb_window_t id = MadeNativeWindow(window);
        if (!id || !FSkipTaskbar || !FSkipPager) return;
        // In the property, for a manager that reads the states once, as it takes the window in
        // hand (after the map: after what the toolkit wrote there, in the same stream of requests).
        const xcb_atom_t skip[] = {FSkipTaskbar, FSkipPager};
        const xcb_void_cookie_t change = xcb_change_property(FConnection, XCB_PROP_MODE_APPEND, id, FState, XCB_ATOM_ATOM, 32, 2, skip);
        // Before the map the toolkit writes the states again, merged with these, as it maps it.
        if (!Mapped) X11::HeardByLayerOnly(id, FState, change);
        // _NET_WM_STATE request: add (1) both states, asked by an application (1).
        if (Mapped) SendToRoot(id, FState, {1, FSkipTaskbar, FSkipPager, 1, 0});
        xcb_flush(FConnection);
    }

    static bool Held(xcb_window_t id) {
        const std::uint32_t state = X11::WmState(id);
        return state == 1 || state == 3;
    }

    void WhenCaughtUp(QObject* context, std::function<void()> then) {
        if (!FProbe) {
            FProbe = xcb_generate_id(FConnection);
            // Not override-redirect: its configure requests go to the manager. Input only, and
            // never mapped, it is never seen.
            const std::uint32_t values[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
            xcb_create_window(FConnection, XCB_COPY_FROM_PARENT, FProbe, X11::RootWindow(FConnection), -10, -10, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, values);
        }
        // Each request asks for a size of its own, from 2 to 1001 pixels wide: the answers come in
        // order, so an answer settles every request up to the one of its size.
        FProbeWidth = FProbeWidth % 1000 + 2;
        const std::uint32_t width = FProbeWidth;
        FCatchUps.push_back({width, QPointer<QObject>(context), std::move(then)});
        xcb_configure_window(FConnection, FProbe, XCB_CONFIG_WINDOW_WIDTH, &width);
        xcb_flush(FConnection);
        // A manager that answers nothing at all (hung) must not hold the program for good.
        QTimer::singleShot(CaughtUpLimit, context, [this, width] { SettleCatchUps(width); });
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        // A request to the manager to activate a window, the program's own among them: the toolkit
        // sends its requests to the root window in a way that every program watching the root
        // hears too, itself included, and takes a request that names one of its windows as that
        // window having the keyboard. Only the X server's focus events say where the keyboard is:
        // a request the manager never grants (the window hidden before it could) would otherwise
        // leave the toolkit sending every key to a window that is gone.
        if ((event->response_type & ~0x80) == XCB_CLIENT_MESSAGE)
            return FActiveWindow && reinterpret_cast<xcb_client_message_event_t*>(event)->type == FActiveWindow;
        if ((event->response_type & ~0x80) == XCB_CONFIGURE_NOTIFY) {
            auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            if (FProbe && configure->window == FProbe) {
                const std::uint32_t width = configure->width;
                // Settled from the event loop, once the toolkit has handled the events before it.
                QTimer::singleShot(0, qApp, [this, width] { SettleCatchUps(width); });
                return true;
            }
            return false;
        }
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
        auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (notify->atom != FState && notify->atom != FFrameExtents) return false;
        // A manager that let an estimate wait out was only slow: once it tells a frame, it is
        // asked, and waited for, again.
        if (notify->atom == FFrameExtents) FSilent = false;
        const xcb_window_t id = notify->window;
        // A frame told while the window is hidden is a manager letting go of it, or what one left
        // behind: it says nothing of the frame the window gets when it is shown again. Whether the
        // window was shown is taken as the change is heard, in the order of the server's events,
        // not when the form is told: by then the program may have shown the window again, and the
        // extents it would read are still the stale ones until the manager frames it.
        const bool frame = notify->atom == FFrameExtents && [&] {
            QWidget* window = X11::TopLevel(id);
            return window && window->isVisible();
        }();
        // Told once the toolkit has handled this event too, and once for a burst of changes.
        auto [changed, first] = FChanged.try_emplace(id, false);
        changed->second = changed->second || frame;
        if (!first) return false;
        QTimer::singleShot(0, qApp, [this, id] {
            // Once the manager's word, asked for as it was heard, is back.
            X11::WhenHeard(id, {FState, FFrameExtents}, [this, id] {
                const auto changed = FChanged.find(id);
                if (changed == FChanged.end()) return;
                const bool frame = changed->second;
                FChanged.erase(changed);
                if (QWidget* window = X11::TopLevel(id)) {
                    WindowManager::TStateChangedEvent changed(frame);
                    QCoreApplication::sendEvent(window, &changed);
                }
            });
        });
        return false;
    }

private:
    struct TCatchUp {
        std::uint32_t Width;
        QPointer<QObject> Context;
        std::function<void()> Then;
    };

    // Calls, in order, the requests up to the one that asked for Width, if it is still waiting.
    void SettleCatchUps(std::uint32_t width) {
        const auto last = std::find_if(FCatchUps.begin(), FCatchUps.end(), [width](const TCatchUp& c) { return c.Width == width; });
        if (last == FCatchUps.end()) return;
        std::vector<TCatchUp> settled(std::make_move_iterator(FCatchUps.begin()), std::make_move_iterator(std::next(last)));
        FCatchUps.erase(FCatchUps.begin(), std::next(last));
        for (TCatchUp& c : settled)
            if (c.Context && c.Then) c.Then();
    }

    bool IsShaded(const std::vector<xcb_atom_t>& states) const {
        return FShaded && std::find(states.begin(), states.end(), FShaded) != states.end();
    }

    // The extents as the events have told them, or, Fresh, as the server has them now.
    bool ReadExtents(xcb_window_t id, TRect& frame, bool Fresh = false) {
        const std::vector<std::uint32_t> v = Told(id, FFrameExtents, XCB_ATOM_CARDINAL, 4, Fresh); // left, right, top, bottom
        if (v.size() < 4) return false;
        for (std::uint32_t x : v)
            if (x > 4096) return false; // not a frame any screen shows
        frame = {static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3])};
        return true;
    }

    // The manager lists the hint among those it supports (_NET_SUPPORTED on the root window); a
    // manager that does not is not asked, and not waited for.
    bool Supports(xcb_window_t id, xcb_atom_t hint) {
        if (!hint) return false;
        const std::vector<xcb_atom_t> supported = X11::Property(Root(id), FSupported, XCB_ATOM_ATOM, 1024);
        return std::find(supported.begin(), supported.end(), hint) != supported.end();
    }

    xcb_window_t Root(xcb_window_t id) {
        if (FRoot) return FRoot;
        if (xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, id), nullptr)) {
            FRoot = reply->root;
            std::free(reply);
        }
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
    xcb_atom_t FFrameExtents, FRequestFrameExtents, FState, FShaded, FSupported, FSkipTaskbar, FSkipPager, FActiveWindow;
    xcb_window_t FRoot = 0;
    std::map<xcb_window_t, bool> FChanged; // windows to tell, and whether their frame changed while shown
    static constexpr int CaughtUpLimit = 5000; // milliseconds; only a manager that answers nothing waits it out
    xcb_window_t FProbe = 0;
    std::uint32_t FProbeWidth = 0;
    std::deque<TCatchUp> FCatchUps;
    bool FSilent = false; // the manager let an estimate wait out: not waited for until it tells a frame again
};

std::unique_ptr<TManager>& Manager() {
    static std::unique_ptr<TManager> manager;
    return manager;
}

} // namespace

void Install() {
    X11::InstallWatcher(Manager());
    X11::WatchManagerProperties();
    X11::WatchPointer();
}

bool Watching() { return Manager() != nullptr; }

unsigned long long NativeId(QWidget* window) { return X11::NativeWindow(window); }

bool FrameExtents(QWidget* window, TRect& frame) { return Manager() && Manager()->FrameExtents(window, frame); }

bool RequestFrameExtents(QWidget* window, TRect& frame) {
    return Manager() && Manager()->RequestFrameExtents(window, frame);
}

bool Shaded(QWidget* window) { return Manager() && Manager()->Shaded(window); }

void HandKeyboard(QWidget* from, QWidget* to) {
    xcb_connection_t* c = X11::Connection();
    QWindow* handle = to ? to->windowHandle() : nullptr;
    const xcb_window_t source = from ? X11::NativeWindow(from) : 0, target = to ? X11::NativeWindow(to) : 0;
    // Only to a window the server shows: the focus cannot go to an unmapped one.
    if (!c || !source || !target || !handle || !handle->isExposed()) return;
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool holds = focus && focus->focus == source;
    std::free(focus);
    // Not when the keyboard is elsewhere already (on the asked window, or where the user put it).
    // The time of the request is the server's own: a user's time could be older than the
    // manager's own last change of the keyboard's place, and the server would ignore it.
    if (!holds) return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, target, XCB_CURRENT_TIME);
    xcb_flush(c);
}

bool PutBack(QWidget* window, QPoint client) {
    xcb_connection_t* c = X11::Connection();
    const xcb_window_t id = window ? X11::NativeWindow(window) : 0;
    if (!c || !id || !window->isVisible()) return false;
    // Where the toolkit has the window, as the server's events have told it: in its place, the
    // server is not asked (a manager's move not yet heard of is heard before the next look).
    if (window->geometry().topLeft() == client) return false;
    if (X11::WmState(id) != 1) return false;
    // Only a window the manager has framed (its parent no longer the root) and that asks to be
    // placed by its client area (static gravity): any other request would be read as the frame's.
    const std::vector<std::uint32_t> hints = X11::Property(id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 18);
    constexpr std::uint32_t WinGravityGiven = 1u << 9, StaticGravity = 10;
    if (hints.size() < 18 || !(hints[0] & WinGravityGiven) || hints[17] != StaticGravity) return false;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
    if (!tree) return false;
    const xcb_window_t root = tree->root, parent = tree->parent;
    std::free(tree);
    if (!root || parent == root) return false;
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
    if (!at) return false;
    const double ratio = window->devicePixelRatioF();
    const int x = static_cast<int>(std::lround(client.x() * ratio)), y = static_cast<int>(std::lround(client.y() * ratio));
    const bool elsewhere = at->dst_x != x || at->dst_y != y;
    std::free(at);
    if (!elsewhere) return false;
    // Asked of the manager as the program's own move of its window: the place of its client area.
    const std::uint32_t place[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(c);
    return true;
}

void SkipTaskbar(QWidget* window, bool Mapped) {
    if (Manager()) Manager()->SkipTaskbar(window, Mapped);
}

void Unshade(QWidget* window) {
    if (Manager()) Manager()->Unshade(window);
}

TKeyboardPlace KeyboardPlace(QWidget* window) {
    xcb_connection_t* c = X11::Connection();
    const xcb_window_t id = window ? X11::NativeWindow(window) : 0;
    if (!c || !id) {
        const QWidget* active = QApplication::activeWindow();
        return !active ? TKeyboardPlace::Nowhere : active == window ? TKeyboardPlace::OnWindow : TKeyboardPlace::OnProgram;
    }
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    std::free(reply);
    const xcb_window_t root = X11::RootWindow(c);
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == root) return TKeyboardPlace::Nowhere;
    // The window's ancestors: its frame among them.
    auto parent = [c](xcb_window_t w) -> xcb_window_t {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        const xcb_window_t p = tree ? tree->parent : XCB_NONE;
        std::free(tree);
        return p;
    };
    for (xcb_window_t w = id; w && w != root; w = parent(w))
        if (w == focus) return TKeyboardPlace::OnWindow;
    // The focus window's ancestors: a window of the program's among them.
    std::vector<xcb_window_t> ours;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible())
            if (const xcb_window_t own = X11::NativeWindow(top)) ours.push_back(own);
    for (xcb_window_t w = focus; w && w != root; w = parent(w))
        if (std::find(ours.begin(), ours.end(), w) != ours.end()) return TKeyboardPlace::OnProgram;
    return TKeyboardPlace::Elsewhere;
}

void WhenCaughtUp(QObject* context, std::function<void()> Then) {
    if (Manager() && X11::Connection()) {
        Manager()->WhenCaughtUp(context, std::move(Then));
        return;
    }
    QTimer::singleShot(0, context, std::move(Then));
}

bool Iconic(QWidget* window) { return Manager() && X11::WmState(MadeNativeWindow(window)) == 3; }

QEvent::Type TStateChangedEvent::Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace WindowManager
