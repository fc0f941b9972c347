#include "held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <chrono>

namespace {
// Sees each key event before the widget it is for. A press that no widget takes goes on to the
// widget's parent, and is seen again there: the same event, judged once.
class TKeyWatch : public QObject {
public:
    using QObject::QObject;

    // Asked by the window the press is for, or one it went on to: the press judged last.
    bool Repeats(const QKeyEvent* e) const { return e == FLast ? FLastRepeats : e->isAutoRepeat(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            // Judged where the widgets get it: the platform's press reaches the toolkit's window
            // first and is then handed, the same event, to the widget with the keyboard.
            if (!watched->isWidgetType()) break;
            auto* ke = static_cast<QKeyEvent*>(e);
            const bool goingOn = ke == FLast && ke->timestamp() == FLastTime && FLastReceiver &&
                                 IsAncestor(watched, FLastReceiver);
            FLastReceiver = watched;
            if (goingOn) break;
            FLast = ke;
            FLastTime = ke->timestamp();
            // Only the key pressed last repeats: a press of another ends the repeats of the one
            // before. A key down from a press long ago lost its release on the way (it went to
            // another program's window, say): this press is a new one.
            const auto now = std::chrono::steady_clock::now();
            const bool held = ke->key() != 0 && ke->key() == FHeldKey && now - FHeldSince < MaxRepeatGap;
            FLastRepeats = ke->isAutoRepeat() || held;
            FHeldKey = ke->key();
            FHeldSince = now;
            if (FLastRepeats && !ke->isAutoRepeat()) {
                // Handed on flagged: the toolkit's own widgets tell a held key by the flag alone (a
                // button that Space presses would take an unflagged repeat for a new press).
                QKeyEvent flagged(ke->type(), ke->key(), ke->modifiers(), ke->nativeScanCode(), ke->nativeVirtualKey(),
                                  ke->nativeModifiers(), ke->text(), true, ke->count(), ke->device());
                QCoreApplication::sendEvent(watched, &flagged);
                ke->setAccepted(flagged.isAccepted());
                return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (!ke->isAutoRepeat() && ke->key() == FHeldKey) FHeldKey = 0;
            break;
        }
        case QEvent::ApplicationDeactivate:
            // The releases now go to another program's window.
            FHeldKey = 0;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    static bool IsAncestor(const QObject* Older, const QObject* Of) {
        for (const QObject* o = Of->parent(); o; o = o->parent())
            if (o == Older) return true;
        return false;
    }

    // The longest wait for a held key's next repeat: the keyboard's repeat delay, which desktops
    // set between a quarter and two thirds of a second.
    static constexpr std::chrono::milliseconds MaxRepeatGap{1000};
    // The key pressed last, while it is down, and the time of its last press or repeat.
    int FHeldKey = 0;
    std::chrono::steady_clock::time_point FHeldSince;
    QPointer<QObject> FLastReceiver;
    const QKeyEvent* FLast = nullptr;
    quint64 FLastTime = 0;
    bool FLastRepeats = false;
};

QPointer<TKeyWatch>& Watch() {
    static QPointer<TKeyWatch> watch; // goes with the toolkit's application object
    return watch;
}
} // namespace

void HeldKeys::Install() {
    if (Watch() || !qApp) return;
    Watch() = new TKeyWatch(qApp);
    qApp->installEventFilter(Watch());
}

bool HeldKeys::Repeats(const QKeyEvent* e) { return Watch() ? Watch()->Repeats(e) : e->isAutoRepeat(); }
