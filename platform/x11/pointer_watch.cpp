#include "pointer_watch.h"

#include "x11_support.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace X11 {

namespace {
// The pointer's place from its events: the core ones, and those of the X Input extension (version
// 2), which the toolkit asks for in their place where the server has it.
class TPointerWatch : public QAbstractNativeEventFilter {
public:
    explicit TPointerWatch(xcb_connection_t* connection)
        : FConnection(connection),
          FAskedExtension(xcb_query_extension(connection, sizeof "XInputExtension" - 1, "XInputExtension")),
          FRoot(X11::RootWindow(connection)) {}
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

} // namespace X11
