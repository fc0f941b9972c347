#include "held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <unordered_set>

namespace {
// Sees each key event before the window it is for. A press that no window takes goes on to the
// window's parent, and is seen again there: the same event, judged once.
class TKeyWatch : public QObject {
public:
    using QObject::QObject;

    // Asked by the window the press is for, or one it went on to: the press judged last.
    bool Repeats(const QKeyEvent* e) const { return e == FLast ? FLastRepeats : e->isAutoRepeat(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            const bool goingOn = ke == FLast && ke->timestamp() == FLastTime && FLastReceiver &&
                                 IsAncestor(watched, FLastReceiver);
            FLastReceiver = watched;
            if (goingOn) break;
            FLast = ke;
            FLastTime = ke->timestamp();
            FLastRepeats = ke->isAutoRepeat() || (ke->key() != 0 && FDown.contains(ke->key()));
            if (ke->key() != 0) FDown.insert(ke->key());
            break;
        }
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (!ke->isAutoRepeat()) FDown.erase(ke->key());
            break;
        }
        case QEvent::ApplicationDeactivate:
            // The releases now go to another program's window.
            FDown.clear();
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

    std::unordered_set<int> FDown;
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
