#include "form.h"

#include "application.h"
#include "form_window.h"
#include "platform/controls/menus.h"
#include "platform/controls/std_controls.h"
#include "platform/controls/widget_peer.h"
#include "platform/graphics/qt_util.h"
#include "platform/x11/window_manager.h"
#include "platform/x11/window_withdrawal.h"
#include "screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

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

namespace {
// The form that the program last asked the window manager to activate, while the request is
// fresh: until that form is active, the user presses a key or a mouse button in the program, the
// program shows a window, or the manager has had a moment to answer. Meanwhile, when the manager
// activates another of the program's windows instead, the request goes once more.
TForm* AskedActive = nullptr;
bool AskedAgain = false;
// The user's keys and buttons, and the windows the program mapped, counted: a request made again
// later holds only while neither changed.
unsigned UserInputs = 0;
unsigned WindowsMapped = 0;
constexpr int ActivationAnswerTime = 1000; // milliseconds

// The main window just restored holds the keyboard for a moment: the windows that came back with it
// were mapped without activation, yet a manager may activate one all the same (one that gives the
// keyboard to a window mapped over its focused parent), after the main window's own request. Until
// the user presses a key or a button, the program maps a window, or the manager has had a moment,
// such an activation is answered by the main window's request, once for each window.
struct TRestoreHold {
    TForm* Main = nullptr;
    unsigned Restore = 0; // which restore of the main window
    unsigned Inputs = 0, Mapped = 0;
    bool Stands() const { return Main && Inputs == UserInputs && Mapped == WindowsMapped; }
};
TRestoreHold RestoreHold;

// The program hid its active window after it asked for another of its windows to be active: the
// keyboard goes straight to that window before the hidden one is unmapped, so that the manager
// never sees the active window go (it would give the keyboard to a window of its own choice for a
// moment, and a screen reader would announce that window and the asked one again). A window asked
// for that is not on the screen yet is waited for, until its first paint, and the hidden window
// stays mapped, taking no keys or buttons, until then.
struct THandOver {
    QPointer<TFormWindow> From, To;
    unsigned Serial = 0; // which hand-over, for the wait that ends it
    unsigned Inputs = 0; // the user's inputs when it began: one since leaves the keyboard alone
};
THandOver HandOver;
unsigned Restores = 0;

// Forgets the request at the user's next key or button: from then on the user decides.
class TInputWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress: {
            // A window the program has hidden takes nothing while it waits to be unmapped.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (HandOver.From && widget && widget->window() == HandOver.From) return true;
            if (e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonRelease ||
                e->type() == QEvent::MouseButtonDblClick)
                break;
            AskedActive = nullptr;
            ++UserInputs;
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }
};

void WatchInput() {
    static QPointer<TInputWatch> watch; // goes with the toolkit's application object
    if (watch || !qApp) return;
    watch = new TInputWatch(qApp);
    qApp->installEventFilter(watch);
}
} // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    FVisible = false;
    FColor = clBtnFace;
    FPosition = poDesigned;
    FWidth = 320;
    FHeight = 240;
    if (Screen) Screen->AddForm(this);
    Widget();
}

TForm::~TForm() {
    if (AskedActive == this) AskedActive = nullptr;
    if (RestoreHold.Main == this) RestoreHold.Main = nullptr;
    if (Screen) Screen->RemoveForm(this);
    if (Application) Application->ForgetForm(this);
    if (FWidget) WindowWithdrawal::Forget(FWidget);
    if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
    if (FMenu) FMenu->AttachBar(nullptr);
    FMenu = nullptr;
}

QWidget* TForm::CreateWidget(QWidget*) {
    auto* window = new TFormWindow(this);
    // The client area and the menu bar above it cover the whole window and paint every pixel of
    // it (the client in the form's colour), so the toolkit need not fill the window first.
    window->setAttribute(Qt::WA_OpaquePaintEvent);
    FClientWidget = new TWidgetPeer(this, window);
    FClientWidget->show();
    return window;
}

QWidget* TForm::ClientWidget() {
    Widget();
    return FClientWidget;
}

void TForm::InitWidget() {
    QWidget* w = Widget();
    w->setWindowTitle(ToQString(FCaption));
    ApplyWindowFlags();
    // Sized with the frame last seen: the window manager is asked for this window's own frame
    // once its kind is set, when it is sized or placed again.
    const TRect m = Frame(false);
    FSyncingGeometry = true;
    w->resize(std::max(1, FWidth - m.Left - m.Right), std::max(1, FHeight - m.Top - m.Bottom));
    FSyncingGeometry = false;
    LayoutWindow();
}

void TForm::SetCaption(const std::string& v) {
    if (v == FCaption) return;
    FCaption = v;
    Widget()->setWindowTitle(ToQString(v));
    // Text boxes without a name of their own are named after their window.
    std::vector<TWinControl*> pending{this};
    while (!pending.empty()) {
        TWinControl* w = pending.back();
        pending.pop_back();
        w->AccessibleNameChanged();
        for (int i = 0; i < w->ControlCount(); ++i)
            if (auto* child = dynamic_cast<TWinControl*>(w->Controls(i))) pending.push_back(child);
    }
    if (FMenuBar) FMenuBar->setAccessibleName(ToQString(AccessibleName()));
    AccessibleChanged(acName);
}

TAccessibleRole TForm::AccessibleRole() const { return IsMainForm() ? arWindow : arDialog; }

std::string TForm::AccessibleName() const {
    std::string name = TWinControl::AccessibleName();
    return name.empty() ? FCaption : name;
}

void TForm::ApplyWindowFlags() {
    QWidget* w = Widget();
    Qt::WindowFlags flags = Qt::Window;
    switch (FBorderStyle) {
    case bsToolWindow:
    case bsSizeToolWin:
        // A small caption with a close button only.
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case bsDialog: flags = Qt::Dialog; break;
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    default:
        // Every window but the main one belongs to the main window, which the toolkit says only
        // of dialog-like windows: such a window is one, with the usual buttons.
        if (Application && Application->MainForm() && !IsMainForm())
            flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        break;
    }
    if (FFormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    // Compared with what was asked for last: the toolkit adds hints of its own to the flags it
    // keeps, and setting the flags again remakes the window and moves it by its frame.
    if (FWindowFlagsSet && FWindowFlags == static_cast<unsigned>(flags)) return;
    FWindowFlags = static_cast<unsigned>(flags);
    FWindowFlagsSet = true;
    bool wasVisible = w->isVisible();
    w->setWindowFlags(flags);
    // Another kind of window gets another frame: the manager is asked again.
    FManagerFrameKnown = false;
    FAskedWindow = 0;
    // The toolkit moves a window whose kind changed back to its place in the other terms; it is
    // given its place again in the one way every window keeps.
    if (w->testAttribute(Qt::WA_Moved)) ApplyGeometry(true);
    if (wasVisible) w->show();
}

void TForm::SetBorderStyle(TBorderStyle v) {
    if (v == FBorderStyle) return;
    FBorderStyle = v;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle v) {
    if (v == FFormStyle) return;
    FFormStyle = v;
    ApplyWindowFlags();
}

TWindowState TForm::WindowState() const {
    if (FWidget && FWidget->isVisible()) {
        Qt::WindowStates s = FWidget->windowState();
        if (s & Qt::WindowMinimized) return wsMinimized;
        if (s & Qt::WindowMaximized) return wsMaximized;
        return wsNormal;
    }
    return FWindowState;
}

void TForm::SetWindowState(TWindowState v) {
    FWindowState = v;
    if (!FWidget || !FWidget->isVisible()) return;
    switch (v) {
    case wsMaximized: FWidget->showMaximized(); break;
    case wsMinimized:
        FMinimisedHere = true;
        FWidget->showMinimized();
        break;
    case wsNormal: FWidget->showNormal(); break;
    }
}

void TForm::SetMenu(TMainMenu* v) {
    if (v == FMenu) return;
    if (FMenu) FMenu->AttachBar(nullptr);
    FMenu = v;
    FreeNotification(v);
    if (v) {
        if (!FMenuBar) {
            FMenuBar = new QMenuBar(Widget());
            FMenuBar->setAccessibleName(ToQString(AccessibleName())); // named after its window
        }
        v->AttachBar(FMenuBar);
        FMenuBar->show();
    } else if (FMenuBar) {
        FMenuBar->hide();
    }
    LayoutWindow();
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMenu) {
        FMenu = nullptr;
        if (FMenuBar) FMenuBar->hide();
        LayoutWindow();
    }
}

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

bool TForm::IsMainForm() const { return Application && Application->MainForm() == this; }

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

void TForm::SetOwnerWindow() {
    TForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || main == this || !main->HandleAllocated()) return;
    QWidget* w = Widget();
    w->winId();
    main->Widget()->winId();
    QWindow* window = w->windowHandle();
    if (window && window->transientParent() != main->Widget()->windowHandle())
        window->setTransientParent(main->Widget()->windowHandle());
}

void TForm::SetVisible(bool v) {
    QWidget* w = Widget();
    const bool minimised = w->isVisible() && (w->windowState() & Qt::WindowMinimized);
    if (v == FVisible && v == w->isVisible() && !(v && minimised && FWindowState != wsMinimized)) return;
    if (HandOver.From == w) {
        if (!v) return; // hidden already, waiting to be unmapped
        HandOver.From = HandOver.To = nullptr; // shown again before it was unmapped: it stays
    }
    FVisible = v;
    if (!v) {
        StopFrameWatch();
        FActivatePending = false;
        FHiddenWithOwner = false;
        if (AskedActive == this) AskedActive = nullptr;
        FinishHandOver(); // an earlier hand-over waits no longer
        const bool wasActive = w->isActiveWindow();
        TForm* asked = wasActive ? AskedActive : nullptr;
        if (asked && (!asked->FWidget || !asked->FWidget->isVisible() || QApplication::activeModalWidget()))
            asked = nullptr;
        auto* askedWindow = asked ? dynamic_cast<TFormWindow*>(asked->FWidget) : nullptr;
        if (askedWindow && askedWindow->FramePending()) {
            const unsigned serial = HandOver.Serial + 1;
            HandOver = {dynamic_cast<TFormWindow*>(w), askedWindow, serial, UserInputs};
            QTimer::singleShot(askedWindow->FrameWaitLeft(), w, [serial] {
                if (HandOver.Serial == serial) FinishHandOver();
            });
        }
        else {
            if (asked) WindowManager::HandKeyboard(w, asked->FWidget);
            HideWindow(wasActive);
        }
        if (OnHide) OnHide(this);
        return;
    }
    if (minimised) {
        // Shown again after the user minimised it: the window comes back as it was before.
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        return;
    }
    if (Application && Application->MessageBoxOpen()) {
        // A window shown while a message box waits for its answer would cover the box (or sit
        // above it, its buttons dead, as the box is modal); it appears once the box is answered.
        Application->ShowAfterMessageBox(this);
        return;
    }
    if (!WindowWithdrawal::Withdrawing(w)) {
        ShowWindow();
        return;
    }
    // Hidden a moment ago, the window is shown once the window manager has let go of it.
    WindowWithdrawal::WhenWithdrawn(w, [this] {
        Protected(this, [this] {
            if (!FVisible || !FWidget || FWidget->isVisible()) return;
            ShowWindow();
            if (FActivatePending) {
                FActivatePending = false;
                FWidget->raise();
                RequestActivation();
            }
        });
    });
}

void TForm::HideWindow(bool WasActive) {
    FWidget->hide();
    WindowWithdrawal::Hidden(FWidget, FShaded);
    if (WasActive) ActiveWindowHidden();
}

void TForm::FinishHandOver() {
    const QPointer<TFormWindow> from = HandOver.From, to = HandOver.To;
    HandOver.From = nullptr;
    HandOver.To = nullptr;
    if (!from || !from->isVisible()) return;
    TForm* form = from->Form();
    if (form->FVisible) return; // shown again meanwhile
    // The toolkit may already take the asked window for the active one, on the manager's word
    // alone, while the X server still has the keyboard on the hidden window: what counts is where
    // the server has it.
    if (to && to->isVisible() && HandOver.Inputs == UserInputs) WindowManager::HandKeyboard(from, to);
    const bool active = from->isActiveWindow();
    Protected(form, [&] { form->HideWindow(active); });
}

void TForm::ShowWindow(bool Notify) {
    QWidget* w = Widget();
    FHiddenWithOwner = false;
    ++FShows;
    // A window that the manager rolled up or minimised, or has not yet let go of, may have its
    // states changed by the manager after the program wrote them: it is asked for its task-bar
    // states again after the map.
    const bool managerMayRewrite = FShaded || (w->windowState() & Qt::WindowMinimized) || WindowWithdrawal::Withdrawing(w);
    ApplyWindowFlags();
    SetOwnerWindow();
    ApplyAlign();
    // Shown again, the window is given the same place in the same terms as before; a tool window
    // (a popup, shown again and again) is held to it once the manager has framed it.
    if (FShownOnce && FWindowState == wsNormal && (FAlign != alClient || !w->isVisible())) {
        ApplyGeometry(true);
        if (!w->isVisible() && IsToolWindow()) {
            const QPoint client = w->geometry().topLeft();
            for (int ms : {40, 120, 300})
                QTimer::singleShot(ms, w, [w, client] { WindowManager::PutBack(w, client); });
        }
    }
    PlaceForFirstShow();
    ApplyConstraints();
    // A window that the manager rolled up comes back unrolled, as a minimised one comes back restored.
    if (FShaded) {
        FShaded = false;
        WindowManager::Unshade(w);
    }
    // A window hidden while minimised must not come back minimised, nor be mapped as a minimised
    // one (a manager may then minimise the main window with it). When the window manager
    // minimised it, the toolkit is told that it is not, which maps nothing. When the program
    // minimised it, leaving that state maps a hidden window at once, before the toolkit has told
    // the window manager how to keep it: it is mapped first, with all its settings (stay-on-top
    // among them), and then restored.
    bool wasMinimised = FWindowState != wsMinimized && (w->windowState() & Qt::WindowMinimized);
    if (wasMinimised && !FMinimisedHere && !w->isVisible()) {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        wasMinimised = false;
    }
    FMinimisedHere = false;
    const bool mapping = !w->isVisible();
    // A window the program shows is its latest word on where the keyboard goes: an earlier request
    // for another window is not made again when the manager activates this one.
    if (mapping) {
        ++WindowsMapped;
        if (AskedActive != this) AskedActive = nullptr;
    }
    // A tool window comes and goes with its circle or the main window: it has no task-bar or pager
    // entry, as its states tell the manager at each map (a withdrawn window's states are gone). A
    // native window that the toolkit made anew as it mapped it is told again, and asked for it, as
    // is one whose states the manager may have changed since they were written.
    const bool skipTaskbar = mapping && IsToolWindow();
    const unsigned long long native = skipTaskbar ? WindowManager::NativeId(w) : 0;
    if (skipTaskbar) WindowManager::SkipTaskbar(w, false);
    switch (FWindowState) {
    case wsMaximized: w->showMaximized(); break;
    case wsMinimized: w->showMinimized(); break;
    case wsNormal: w->show(); break;
    }
    if (skipTaskbar && (managerMayRewrite || WindowManager::NativeId(w) != native)) WindowManager::SkipTaskbar(w, true);
    if (wasMinimised) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    WindowGeometryChanged();
    SelectFirst();
    if (Notify && OnShow) OnShow(this);
}

void TForm::ShowAfterMessageBox() {
    if (FVisible && FWidget && !FWidget->isVisible()) ShowWindow();
}

void TForm::ShowForm() {
    SetVisible(true);
    BringToFront();
    if (QApplication::activeModalWidget()) return;
    if (Widget()->isVisible())
        RequestActivation();
    else
        FActivatePending = true; // once it is on the screen
}

void TForm::RequestActivation() {
    FWidget->activateWindow();
    if (FWidget->isActiveWindow()) return;
    WatchInput();
    AskedActive = this;
    AskedAgain = false;
    static unsigned requests = 0;
    const unsigned request = ++requests; // this request, not a later one
    QTimer::singleShot(ActivationAnswerTime, FWidget, [this, request] {
        if (AskedActive == this && requests == request) AskedActive = nullptr;
    });
}

// The program closes its active window after it asked for another to be active: the request goes
// again after the close, as a manager may have let the closing window keep the keyboard until it
// went; and once more when the manager has let go of the window, as one may hand the keyboard to a
// window of its own choice then, after it activated the one asked for. Not when the user pressed a
// key or a button meanwhile, or the program showed a window.
void TForm::ActiveWindowHidden() {
    TForm* asked = AskedActive;
    if (!asked || asked == this || !asked->FWidget || !asked->FWidget->isVisible()) return;
    asked->FWidget->activateWindow();
    QPointer<QWidget> target = asked->FWidget;
    const unsigned inputs = UserInputs, mapped = WindowsMapped;
    WindowWithdrawal::WhenWithdrawn(FWidget, [target, inputs, mapped] {
        if (!target || !target->isVisible() || target->isActiveWindow() || inputs != UserInputs ||
            mapped != WindowsMapped || QApplication::activeModalWidget())
            return;
        target->activateWindow();
    });
}

void TForm::Close() {
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    if (action == caMinimize) {
        FMinimisedHere = true;
        Widget()->showMinimized();
    }
    else
        Hide();
}

void TForm::WindowMinimised() {
    if (IsMainForm()) {
        for (TForm* f : OwnedForms()) Protected(f, [f] { f->HideWithOwner(); });
        return;
    }
    // A window that the main window has already taken with it is left to come back with it.
    if (IsToolWindow() && FVisible && !FHiddenWithOwner) ToolWindowLeft();
}

void TForm::WindowUnminimised() {
    if (!IsMainForm()) return;
    // The window the user restored keeps the keyboard. The windows that come back with it are
    // mapped without activation, but a manager may activate a transient it maps all the same; so
    // once the last of them has been mapped, the main window asks for the keyboard again, after
    // their maps in the order the manager takes the requests.
    std::vector<TForm*> returning;
    const unsigned restore = ++Restores;
    for (TForm* f : OwnedForms())
        if (f->FHiddenWithOwner) {
            returning.push_back(f);
            f->FCameBackIn = restore;
        }
    auto pending = std::make_shared<std::size_t>(returning.size());
    auto done = [this, pending, restore] {
        if (--*pending > 0 || !FWidget || !FWidget->isVisible()) return;
        if ((FWidget->windowState() & Qt::WindowMinimized) || QApplication::activeModalWidget()) return;
        RequestActivation();
        RestoreHold = {this, restore, UserInputs, WindowsMapped};
        QTimer::singleShot(ActivationAnswerTime, FWidget, [restore] {
            if (RestoreHold.Restore == restore) RestoreHold.Main = nullptr;
        });
    };
    for (TForm* f : returning) Protected(f, [f, done] { f->ShowWithOwner(done); });
}

std::vector<TForm*> TForm::OwnedForms() const {
    std::vector<TForm*> forms;
    if (Screen)
        for (TForm* f : Screen->FForms)
            if (f != this) forms.push_back(f);
    return forms;
}

namespace {
// The main window is minimised, as the toolkit has it or as the window manager has already said.
bool MainFormMinimised() {
    TForm* main = Application ? Application->MainForm() : nullptr;
    if (!main || !main->HandleAllocated() || !main->Widget()->isVisible()) return false;
    return (main->Widget()->windowState() & Qt::WindowMinimized) || WindowManager::Iconic(main->Widget());
}

// How long a tool window that left the screen waits before it counts as closed: a manager that
// minimises the program's windows together may tell of the tool window before the main window.
constexpr int LeaveDecisionDelay = 150;
} // namespace

void TForm::ToolWindowLeft() {
    // A tool window has no minimise button of its own, and once minimised (or rolled up) it has no
    // task-bar entry to come back from; a manager that takes one off the screen on its own is
    // taken as closing it. The minimised state is cleared when the window is next shown; clearing
    // it on a hidden window would map it again.
    const unsigned shows = FShows;
    QTimer::singleShot(LeaveDecisionDelay, FWidget, [this, shows] {
        Protected(this, [this, shows] {
            // Shown again meanwhile (with the main window, say), the window has not left.
            if (shows != FShows || !FVisible || FHiddenWithOwner || !FWidget->isVisible()) return;
            if (MainFormMinimised()) {
                HideWithOwner();
                return;
            }
            // The toolkit's word on the state may be a late one; where the manager can be asked, it is.
            const bool minimised = (FWidget->windowState() & Qt::WindowMinimized) &&
                                   (!WindowManager::Watching() || WindowManager::Iconic(FWidget));
            if (!minimised && !FShaded) return;
            // The window goes without a word from the program's user to the program; where the
            // keyboard was on it, or nowhere (a manager may have moved it to the rolled-up frame),
            // the main window takes it rather than whatever the manager would choose, nothing at
            // all with some. Asked before the window goes, as the program's own closes are.
            const QWidget* active = QApplication::activeWindow();
            TForm* main = Application ? Application->MainForm() : nullptr;
            if ((!active || active == FWidget) && main && main != this && main->FWidget &&
                main->FWidget->isVisible() && !QApplication::activeModalWidget())
                main->RequestActivation();
            Close();
        });
    });
}

// The window leaves the screen without being closed: it is withdrawn, as a hidden window is, and
// keeps its settings for when the main window comes back.
void TForm::HideWithOwner() {
    if (!FVisible || FHiddenWithOwner || !FWidget || !FWidget->isVisible()) return;
    FHiddenWithOwner = true;
    StopFrameWatch();
    FWidget->hide();
    WindowWithdrawal::Hidden(FWidget, FShaded);
}

void TForm::ShowWithOwner(const std::function<void()>& Shown) {
    if (!FHiddenWithOwner || !FWidget) {
        if (Shown) Shown();
        return;
    }
    WindowWithdrawal::WhenWithdrawn(FWidget, [this, Shown] {
        Protected(this, [this] {
            if (!FHiddenWithOwner || !FVisible || FWidget->isVisible()) return;
            // The main window, just restored, keeps the keyboard: the window is mapped with a
            // user time of 0 (EWMH: not to be activated when mapped). The toolkit reads that wish
            // from its window's property at each map, but sets it from the widget only once.
            FWidget->setAttribute(Qt::WA_ShowWithoutActivating, true);
            if (QWindow* window = FWidget->windowHandle()) window->setProperty("_q_showWithoutActivating", true);
            ShowWindow(false);
            FWidget->setAttribute(Qt::WA_ShowWithoutActivating, false);
            if (QWindow* window = FWidget->windowHandle()) window->setProperty("_q_showWithoutActivating", false);
        });
        // Told whether or not the window came back, so that the main window never waits for it.
        if (Shown) Shown();
    });
}

void TForm::WindowManagerStateChanged(bool FrameTold) {
    if (!FWidget) return;
    TRect frame;
    // The frame of a hidden window is the one it was shown with until it is shown again: a manager
    // that is letting go of the window may clear its frame extents before its WM_STATE, and a
    // window shown again in between (a slow manager is not waited for long) would be placed and
    // sized with no frame at all. Only extents told while the window was shown are read, so that
    // a change of state heard after the window was shown again does not read the stale ones.
    if (FrameTold && FWidget->isVisible() && WindowManager::FrameExtents(FWidget, frame) &&
        (!FManagerFrameKnown || !(frame == FManagerFrame))) {
        FManagerFrameKnown = false;
        WindowGeometryChanged();
    }
    const bool shaded = FWidget->isVisible() && WindowManager::Shaded(FWidget);
    if (shaded == FShaded) return;
    FShaded = shaded;
    if (shaded && IsToolWindow() && FVisible) ToolWindowLeft();
}

namespace {
// Gives the focus to the next widget after Start in the focus chain that takes keys: inside Start
// only, or anywhere in the window. False when there is none.
bool FocusNextTakingKeys(QWidget* start, QWidget* window, bool Inside) {
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!(Inside ? start : window)->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) {
            w->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

// The control that comes first in the tab order of a container.
TWinControl* FirstInTabOrder(TWinControl* parent) {
    TWinControl* first = nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* c = dynamic_cast<TWinControl*>(parent->Controls(i));
        if (!c || !c->TabStop() || !c->CanFocus() || c->TabOrder() < 0) continue;
        if (!first || c->TabOrder() < first->TabOrder()) first = c;
    }
    return first;
}
} // namespace

void TForm::SelectFirst() {
    QWidget* w = Widget();
    if (w->focusWidget()) return; // the window keeps the control that had the focus last
    // A first control with nothing inside that takes keys passes the focus on along the tab order.
    if (TWinControl* first = FirstInTabOrder(this); first && !FocusControl(first))
        FocusNextTakingKeys(first->Widget(), w, false);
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

void TForm::DoClose(TCloseAction& Action) {
    if (OnClose) OnClose(this, Action);
}

void TForm::WindowCloseRequested() { Close(); }

namespace {
template <typename Test>
TButton* FindButton(TWinControl* parent, Test test) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (!c->Visible() || !c->Enabled()) continue;
        if (auto* b = dynamic_cast<TButton*>(c); b && test(b)) return b;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TButton* b = FindButton(w, test)) return b;
    }
    return nullptr;
}
} // namespace

// Enter presses the button that has the focus, which is the default while it has it, else the
// default button; Esc the cancel button.
bool TForm::PressDialogKey(bool Cancel) {
    TButton* button = nullptr;
    if (!Cancel) button = FindButton(this, [](TButton* b) { return b->Focused(); });
    if (!button) button = FindButton(this, [Cancel](TButton* b) { return Cancel ? b->Cancel() : b->Default(); });
    if (!button) return false;
    button->Click();
    return true;
}

bool TForm::Active() const { return FWidget && FWidget->isActiveWindow(); }

void TForm::SetFocus() {
    if (!FWidget) return;
    if (FVisible && !FWidget->isVisible()) {
        FActivatePending = true; // once it is on the screen
        return;
    }
    RequestActivation();
    FWidget->raise();
}

bool TForm::FocusControl(TWinControl* Control) {
    if (!Control || !Control->CanFocus()) return false;
    Control->SetFocus();
    // A container that takes no keys itself hands the focus to the first control inside it that
    // does, so that the keyboard (and a screen reader) starts on something that can be used. With
    // nothing inside that takes keys, the focus stays on the container: handed on past it, it
    // would land on a button that the next Return or Space would press unasked.
    QWidget* start = Control->Widget();
    if (start->focusPolicy() & Qt::TabFocus) return true;
    return FocusNextTakingKeys(start, Widget(), true);
}

// The window's own activation message first, then the form's activation events. A manager may
// answer the program's request for one window by activating another (the one it last had active,
// as the window that had the keyboard closes): the request goes once more.
void TForm::WindowActivationChanged(bool active) {
    if (active) KeepRestoredMainActive();
    if (active && AskedActive == this) AskedActive = nullptr;
    if (active && AskedActive && AskedActive != this && !AskedAgain && AskedActive->FWidget && AskedActive->FWidget->isVisible() &&
        !QApplication::activeModalWidget()) {
        AskedAgain = true;
        TForm* asked = AskedActive;
        QTimer::singleShot(0, asked->FWidget, [asked] {
            if (AskedActive == asked && !asked->Active()) asked->FWidget->activateWindow();
        });
    }
    Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
    Perform(active ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
}

// A window that came back with the restored main window, activated by the manager while the
// main window holds the keyboard: the main window asks for it once more, from the event loop, where
// a key or button of the user's that came with the activation has been seen.
void TForm::KeepRestoredMainActive() {
    if (!RestoreHold.Stands() || RestoreHold.Main == this || FCameBackIn != RestoreHold.Restore) return;
    QTimer::singleShot(0, FWidget, [this, restore = RestoreHold.Restore] {
        TForm* main = RestoreHold.Main;
        if (!RestoreHold.Stands() || RestoreHold.Restore != restore || FCameBackIn != restore || !Active() ||
            main->Active() || !main->FWidget->isVisible() || QApplication::activeModalWidget())
            return;
        FCameBackIn = 0;
        main->FWidget->activateWindow();
    });
}

void TForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ACTIVATE: WMActivate(Message); break;
    case CM_ACTIVATE:
        if (OnActivate) OnActivate(this);
        break;
    case CM_DEACTIVATE:
        if (OnDeactivate) OnDeactivate(this);
        break;
    default: TWinControl::WndProc(Message); break;
    }
}

void TForm::WMActivate(TMessage&) {}

void TForm::AfterConstruction() {
    if (OnCreate) OnCreate(this);
}
