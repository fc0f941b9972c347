// The window manager's word on the program's own windows, as the X server's events tell it: kept
// as it is heard, so that the program seldom waits on the server to read it. Private to the layer;
// on a platform other than X nothing is watched and every property is read from the server.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace X11 {

// The window manager's word on the program's own windows (_NET_WM_STATE, _NET_FRAME_EXTENTS and
// WM_STATE) as the X server's events have told it so far: each is asked for as soon as its change
// is heard, so that its value is back by the time the program reads it, and kept until the next change.
// Reading one so seldom waits on the server. Any other property, or a window not the program's, is
// read from the server. A loop that waits for the manager to set one, or a change made from what
// the manager has set, reads it with Property instead, as it must see the server's latest.
std::vector<std::uint32_t> ManagerProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t Longest);
// Has the layer hear the X events that change the manager's properties; once, on X only.
void WatchManagerProperties();
// The program changed one of those properties of a window it is about to map, by the request
// Change, and the toolkit writes the property again as it maps the window: the event of the
// program's change is heard by the layer but not handed on to the toolkit, which would only ask
// the server for what the program just wrote (a round trip), and asks again at its own change.
void HeardByLayerOnly(xcb_window_t window, xcb_atom_t name, xcb_void_cookie_t Change);
// Runs Then once the named properties of the window, asked for as their change was heard, can be
// read without waiting on the server (at once when they can, or when they are not asked for): it
// is looked again each millisecond, and after Tries times Then runs all the same.
void WhenHeard(xcb_window_t window, std::vector<xcb_atom_t> names, std::function<void()> then, int tries = 20);
// The window's WM_STATE (see WmState) as the server's events have told it so far: right once the event
// of the manager's latest change has been handled, as when that event is what is being answered.
std::uint32_t HeardWmState(xcb_window_t window);

} // namespace X11
