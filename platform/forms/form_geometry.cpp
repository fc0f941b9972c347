// A form's place and size: the frame the window manager gives it, its gravity (the client area
// keeps its place), alignment to the work area, its first place on the screen, and the mouse
// leaving through the frame.
#include "form.h"

#include "application.h"
#include "form_activation.h"
#include "platform/x11/window_manager.h"
#include "screen.h"

#include <QApplication>
#include <QCursor>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

using namespace FormActivation;

namespace {
TRect ToRect(const QMargins& m) { return {m.left(), m.top(), m.right(), m.bottom()}; }

// The frame that the platform reports round a window, or none while the window manager has not
// framed it: right after a window is shown or shown again the frame reads 0 for a while.
bool DrawnFrame(QWidget* w, TRect& frame) {
    if (!w->windowHandle()) w->winId();
    if (!w->windowHandle()) return false;
    QMargins m = w->windowHandle()->frameMargins();
    if (m.isNull()) return false;
    frame = ToRect(m);
    return true;
}
} // namespace

void TForm::SetConstraints(const TSizeConstraints& c) {
    FConstraints = c;
    ApplyConstraints();
}

void TForm::ApplyConstraints() {
    TRect m = FrameMargins();
    int fw = m.Left + m.Right, fh = m.Top + m.Bottom;
    QSize minimum(std::max(0, FConstraints.MinWidth - fw), std::max(0, FConstraints.MinHeight - fh));
    QSize maximum(FConstraints.MaxWidth > 0 ? FConstraints.MaxWidth - fw : QWIDGETSIZE_MAX,
                  FConstraints.MaxHeight > 0 ? FConstraints.MaxHeight - fh : QWIDGETSIZE_MAX);
    QWidget* w = Widget();
    if (w->minimumSize() != minimum) w->setMinimumSize(minimum);
    if (w->maximumSize() != maximum) w->setMaximumSize(maximum);
}

int TForm::MenuBarHeight() const {
    if (!FMenuBar || !FMenu || FMenuBar->isHidden()) return 0;
    int h = FMenuBar->heightForWidth(std::max(1, FWidget->width()));
    return h > 0 ? h : FMenuBar->sizeHint().height();
}

void TForm::LayoutWindow() {
    if (!FWidget || !FClientWidget) return;
    int w = FWidget->width(), h = FWidget->height();
    int mh = MenuBarHeight();
    if (FMenuBar) FMenuBar->setGeometry(0, 0, w, mh);
    QSize before = FClientWidget->size();
    FClientWidget->setGeometry(0, mh, w, std::max(0, h - mh));
    if (FClientWidget->size() != before) AlignControls();
}

bool TForm::ManagerFrame(TRect& frame) const {
    if (!FWidget) return false;
    FWidget->winId();
    const unsigned long long id = WindowManager::NativeId(FWidget);
    if (!id) return false;
    if (FManagerFrameKnown && FFrameWindow == id) {
        frame = FManagerFrame;
        return true;
    }
    bool known = WindowManager::FrameExtents(FWidget, frame);
    if (!known && FAskedWindow != id) {
        FAskedWindow = id;
        known = WindowManager::RequestFrameExtents(FWidget, frame);
    }
    if (!known) return false;
    FManagerFrame = frame;
    FFrameWindow = id;
    FManagerFrameKnown = true;
    return true;
}

TRect TForm::SeenFrame() const {
    if (FFrameSeen) return FFrame;
    return Screen ? Screen->FrameMargins(IsToolWindow()) : TRect{};
}

TRect TForm::FrameMargins() const { return Frame(true); }

TRect TForm::Frame(bool AskManager) const {
    TRect frame;
    if (FBorderStyle == bsNone)
        frame = {};
    else if (!(AskManager && ManagerFrame(frame)) && !(FWidget && DrawnFrame(FWidget, frame)))
        frame = SeenFrame();
    FFrameUsed = frame;
    FFrameUsedSet = true;
    return frame;
}

TRect TForm::WorkArea() {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    QRect r = s->availableGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TForm::BoundsChanged(const TRect& OldBounds) {
    if (FWidget && !FSyncingGeometry) {
        // A window that the window manager places gets only its size until it is first shown.
        // A change of size alone leaves the window where it is, as the window manager may not
        // have reported its place yet.
        const bool moved = OldBounds.Left != FLeft || OldBounds.Top != FTop;
        ApplyGeometry(moved && (FShownOnce || !DefaultPlaced()));
    }
    if (OldBounds.Width() == FWidth && OldBounds.Height() == FHeight) return;
    PlaceChildren();
    if (OnResize) OnResize(this);
}

int TForm::ClientWidth() const {
    if (FWidget) return FWidget->width();
    TRect m = FrameMargins();
    return FWidth - m.Left - m.Right;
}

int TForm::ClientHeight() const {
    if (FWidget) return FWidget->height() - MenuBarHeight();
    TRect m = FrameMargins();
    return FHeight - m.Top - m.Bottom;
}

void TForm::ApplyGeometry(bool Place) {
    QWidget* w = Widget();
    const TRect m = FrameMargins();
    w->winId();
    const QSize size(std::max(1, FWidth - m.Left - m.Right), std::max(1, FHeight - m.Top - m.Bottom));
    const QRect client(QPoint(FLeft + m.Left, FTop + m.Top), size);
    FSyncingGeometry = true;
    if (Place)
        w->setGeometry(client);
    else
        w->resize(size);
    // A hidden window's native window is given the same at once. Every position the toolkit gives
    // it is then its client area's, under static gravity; a window moved before it had a native
    // window, or whose kind changed after a move, would otherwise have its position taken as its
    // frame's, under north-west gravity, and move by its frame at the next show that corrects it.
    if (!w->isVisible())
        if (QWindow* window = w->windowHandle()) {
            if (Place)
                window->setGeometry(client);
            else
                window->resize(size);
        }
    FSyncingGeometry = false;
    LayoutWindow();
}

// The outer size is the client size with the frame (and menu bar) around it, all taken now.
void TForm::SetClientWidth(int v) {
    TRect m = FrameMargins();
    SetWidth(v + m.Left + m.Right);
}

void TForm::SetClientHeight(int v) {
    TRect m = FrameMargins();
    SetHeight(v + MenuBarHeight() + m.Top + m.Bottom);
}

TPoint TForm::ClientToScreen(TPoint p) const {
    if (FClientWidget) {
        QPoint q = FClientWidget->mapToGlobal(QPoint(p.X, p.Y));
        return {q.x(), q.y()};
    }
    return p;
}

// Reads the window's real place and size back after the window manager or the user changed them.
// The outer bounds are the window's own area with the frame round it; while the window manager
// has not framed the window yet, the frame is the one last seen, never a 0 taken from the window.
void TForm::WindowGeometryChanged() {
    // A hidden window keeps the place it was shown at: a manager letting go of a withdrawn window
    // puts it where its own reading of the window's gravity says, which is no move of the user's.
    if (!FWidget || FSyncingGeometry || !FWidget->isVisible()) return;
    TRect known;
    QRect g = FWidget->geometry();
    if (FBorderStyle != bsNone && (ManagerFrame(known) || DrawnFrame(FWidget, known))) {
        FFrame = known;
        FFrameSeen = true;
        if (Screen) Screen->NoteFrameMargins(IsToolWindow(), known);
        // Sizes worked out with another frame (a guess, or the manager's estimate before it drew
        // the real one) are worked out again.
        if (FFrameUsedSet && !(FFrameUsed == known)) {
            const TRect used = FFrameUsed;
            FrameChanged(used, known);
            // A window the program placed keeps its frame's corner where the program put it: the
            // client area moves by the difference between the frame it was placed with and the
            // real one.
            const Qt::WindowStates managed = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
            if (FShownOnce && !DefaultPlaced() && FAlign != alClient && !(FWidget->windowState() & managed) &&
                (used.Left != known.Left || used.Top != known.Top)) {
                FLeft = g.x() - used.Left;
                FTop = g.y() - used.Top;
                FWidth = g.width() + known.Left + known.Right;
                FHeight = g.height() + known.Top + known.Bottom;
                ApplyGeometry(true);
                g = FWidget->geometry();
            }
        }
    }
    TRect m = FrameMargins();
    int left = g.x() - m.Left, top = g.y() - m.Top;
    int width = g.width() + m.Left + m.Right, height = g.height() + m.Top + m.Bottom;
    bool resized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (resized) {
        PlaceChildren();
        if (OnResize) OnResize(this);
    }
}

// The window keeps its client area; limits set on its outer size are moved by the change of frame
// so that they still allow the client area they allowed, and an aligned form is aligned again.
void TForm::FrameChanged(const TRect& Old, const TRect& New) {
    const int dw = (New.Left + New.Right) - (Old.Left + Old.Right);
    const int dh = (New.Top + New.Bottom) - (Old.Top + Old.Bottom);
    if (dw || dh) {
        auto shift = [](int& limit, int by) {
            if (limit > 0) limit = std::max(1, limit + by);
        };
        shift(FConstraints.MinWidth, dw);
        shift(FConstraints.MaxWidth, dw);
        shift(FConstraints.MinHeight, dh);
        shift(FConstraints.MaxHeight, dh);
    }
    WindowRestored();
}

void TForm::ApplyAlign() {
    if (FAlign != alClient || !FWidget) return;
    // Maximised or minimised, the window manager owns the size; set while hidden, the work area
    // is the size a maximised window returns to.
    const Qt::WindowStates managed = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    if (FWidget->isVisible() && (FWidget->windowState() & managed)) return;
    TRect area = WorkArea();
    if (area.Width() <= 0 || area.Height() <= 0) return;
    // The bounds as they are now, with the frame as it is now: the frame may have changed since
    // they were last read, and then a window whose stored bounds fill the area does not.
    if (FWidget->isVisible()) WindowGeometryChanged();
    SetBounds(area.Left, area.Top, area.Width(), area.Height());
}

// The window manager reports the frame of a window that leaves the maximised state a little
// later than the state itself, and a busy one later still: the alignment is made at once and
// checked again a few times, each with the frame as it is then (an aligned form is left as it is).
void TForm::WindowRestored() {
    if (FAlign != alClient || !FWidget) return; // nothing to align: no timers for every other window
    for (int ms : {0, 200, 600, 1500})
        QTimer::singleShot(ms, FWidget, [this] { Protected(this, [this] { ApplyAlign(); }); });
}

bool TForm::DefaultPlaced() const {
    return FPosition == poDefault || FPosition == poDefaultPosOnly || FPosition == poDefaultSizeOnly;
}

void TForm::PlaceForFirstShow() {
    if (FShownOnce) return;
    FShownOnce = true;
    auto centreOn = [&](const QRect& area) {
        FLeft = area.x() + (area.width() - FWidth) / 2;
        FTop = area.y() + (area.height() - FHeight) / 2;
        ApplyGeometry(true);
    };
    switch (FPosition) {
    case poDesigned: ApplyGeometry(true); break;
    case poScreenCenter:
    case poDesktopCenter:
        if (QScreen* s = QGuiApplication::primaryScreen()) centreOn(s->geometry());
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TForm* host = FPosition == poOwnerFormCenter ? dynamic_cast<TForm*>(Owner()) : nullptr;
        if (!host && Application) host = Application->MainForm();
        if (host && host != this && host->HandleAllocated())
            centreOn(host->Widget()->frameGeometry());
        else if (QScreen* s = QGuiApplication::primaryScreen())
            centreOn(s->geometry());
        break;
    }
    default:
        // The window manager places the window: as it belongs to the main window, most managers
        // centre it over that window instead of putting it in a corner. Where it is put is looked
        // at once it is on the screen.
        FCheckManagerPlace = !IsMainForm();
        break;
    }
}

void TForm::WindowFirstPainted() {
    // The window on the screen can take the keyboard from a window hidden while it was waited for;
    // after the paint, which is no place to unmap another window.
    if (HandOver.To && HandOver.To == FWidget) {
        const unsigned serial = HandOver.Serial;
        QTimer::singleShot(0, FWidget, [serial] {
            if (HandOver.Serial == serial) FinishHandOver();
        });
    }
    if (!FCheckManagerPlace) return;
    FCheckManagerPlace = false;
    // The first paint may come before the manager's word on where it put the window has been
    // heard: the place is looked at once the manager has done all it was asked so far.
    const unsigned shows = FShows;
    WindowManager::WhenCaughtUp(FWidget, [this, shows] {
        if (shows == FShows && FWidget->isVisible()) Protected(this, [this] { CheckManagerPlace(); });
    });
}

// The manager has done all it was asked up to the window's show, and the window is not painted:
// the manager has not put it on the screen, and a hand-over that waits for it waits no longer.
void TForm::FrameWaitEnded() {
    if (HandOver.To && HandOver.To == FWidget) FinishHandOver();
}

void TForm::CheckManagerPlace() {
    TForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || main == this || !main->FClientWidget || !main->FWidget->isVisible() ||
        (main->FWidget->windowState() & Qt::WindowMinimized))
        return;
    // The main window's client area, below its menu bar, on the screen.
    const QRect client(main->FClientWidget->mapToGlobal(QPoint(0, 0)), main->FClientWidget->size());
    const QRect frame = FWidget->frameGeometry();
    if (client.contains(frame.center()) && frame.top() >= client.top()) return;
    // A manager that put the window elsewhere (in the screen's corner, over the menu bar): the
    // program places it itself, centred over the main window and clear of its menu bar.
    FLeft = client.x() + (client.width() - FWidth) / 2;
    FTop = std::max(client.y(), client.y() + (client.height() - FHeight) / 2);
    ApplyGeometry(true);
}

// The client area gets the leave notice when the mouse goes onto the frame; the form watches the
// cursor until it is off the frame too, and then tells itself that the mouse has left.
void TForm::WindowMouseLeft() {
    if (!FWidget || !FWidget->isVisible()) return;
    const TPoint at = Screen->CursorPos();
    const QPoint p(at.X, at.Y);
    if (FWidget->geometry().contains(p) || !FWidget->frameGeometry().contains(p)) return;
    if (!FFrameWatch) {
        FFrameWatch = new QTimer(FWidget);
        FFrameWatch->setInterval(40);
        QObject::connect(FFrameWatch, &QTimer::timeout, FWidget, [this] {
            const QPoint at = QCursor::pos();
            if (FWidget->geometry().contains(at)) {
                StopFrameWatch(); // back in the client area: its enter notice follows
            } else if (!FWidget->frameGeometry().contains(at)) {
                StopFrameWatch();
                Protected(this, [this] { Perform(CM_MOUSELEAVE, 0, 0); });
            }
        });
    }
    FFrameWatch->start();
}

void TForm::StopFrameWatch() {
    if (FFrameWatch) FFrameWatch->stop();
}
