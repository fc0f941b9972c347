/*
 * Keeps the list of live forms, which only TForm, as friend, adds to and removes from, and answers
 * questions about the primary screen and the pointer through the Qt application.
 */
#include "screen.h"

#include "form.h"
#include "platform/controls/pointer_notice.h"
#include "platform/x11/pointer_watch.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <algorithm>

TScreen* Screen = nullptr;

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}

TScreen::~TScreen() = default;

void TScreen::AddForm(TForm* f) { FForms.push_back(f); }

// Erase-remove drops every copy of f; a form not in the list leaves it unchanged.
void TScreen::RemoveForm(TForm* f) { FForms.erase(std::remove(FForms.begin(), FForms.end(), f), FForms.end()); }

TForm* TScreen::ActiveForm() const {
    QWidget* active = QApplication::activeWindow();
    for (TForm* f : FForms)
        if (f->HandleAllocated() && f->Widget() == active) return f;
    return nullptr;
}

int TScreen::Width() const {
    QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen the size is 0, and PixelRatio below gives 1.
    return s ? s->geometry().width() : 0;
}

double TScreen::PixelRatio() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

int TScreen::Height() const {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

TPoint TScreen::CursorPos() const {
    if (TPointerNotice::Active()) {
        if (TPointerNotice::At()) return *TPointerNotice::At();
        // The X server's word, in device pixels of the root window: taken as it is where a pixel
        // of the program is one device pixel.
        int x = 0, y = 0;
        // Only at ratio 1 is the server's position used; otherwise, or when it has none, control
        // falls through to QCursor.
        if (PixelRatio() == 1.0 && X11::LatestPointer(x, y)) return {x, y};
    }
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void TScreen::SetCursorPos(TPoint p) { QCursor::setPos(p.X, p.Y); }

void TScreen::NoteFrameMargins(bool toolWindow, const TRect& margins) {
    (toolWindow ? FToolFrame : FNormalFrame) = margins;
    if (toolWindow) FToolFrameSeen = true;
}
