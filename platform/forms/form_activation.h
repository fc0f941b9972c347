// What the form's files share of the program's requests to activate its windows and of its
// hand-over of the keyboard from one window to another; private to the form.
#pragma once

#include "form_window.h"

#include <QPointer>

class TForm;

namespace FormActivation {
// The form that the program last asked the window manager to activate, while the request is
// fresh: until that form is active, the user presses a key or a mouse button in the program, the
// program shows a window, or the manager has done all it was asked up to the request. Meanwhile, when the manager
// activates another of the program's windows instead, the request goes once more.
extern TForm* AskedActive;
// The user's keys and buttons, and the windows the program mapped, counted: a request made again
// later holds only while neither changed.
extern unsigned UserInputs;
extern unsigned WindowsMapped;

// The main window just restored holds the keyboard: the windows that came back with it were mapped
// without activation, yet a manager may activate them all the same (one that gives the keyboard to
// each window it maps, or to a window mapped over its focused parent), after the main window's own
// request. Until the user presses a key or a button, the program maps a window, or the manager has
// done all it was asked up to the main window's latest request, each such activation is answered
// by the main window's request.
struct TRestoreHold {
    TForm* Main = nullptr;
    unsigned Restore = 0; // which restore of the main window
    unsigned Inputs = 0, Mapped = 0;
    unsigned Asks = 0; // the main window's requests while the hold stands
    bool Stands() const { return Main && Inputs == UserInputs && Mapped == WindowsMapped; }
};
extern TRestoreHold RestoreHold;

// The program hid its active window after it asked for another of its windows to be active: the
// keyboard goes straight to that window before the hidden one is unmapped, so that the manager
// never sees the active window go (it would give the keyboard to a window of its own choice for a
// moment, and a screen reader would announce that window and the asked one again). A window asked
// for that is not on the screen yet is waited for, until its first paint (or until the manager has
// done all it was asked up to its show, without showing it), and the hidden window stays mapped,
// taking no keys or buttons, until then.
struct THandOver {
    QPointer<TFormWindow> From, To;
    unsigned Serial = 0; // which hand-over, for the wait that ends it
    unsigned Inputs = 0; // the user's inputs when it began: one since leaves the keyboard alone
};
extern THandOver HandOver;
// How many times the main window was restored.
extern unsigned Restores;
} // namespace FormActivation
