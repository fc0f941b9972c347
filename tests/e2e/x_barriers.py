#!/usr/bin/env python3
"""Barriers for the end-to-end tests: each returns once a party has handled everything it was sent
before, so that a test waits for an event, never for a time.

- manager: the window manager has handled every request sent before. A manager handles requests in
  order, and configures a window it does not manage as it is asked; a new size asked for an
  unmapped window of the test's own comes once it has got that far.
- program WINDOW: the program owning WINDOW has read every event the X server sent it before. It
  answers the manager's ping (_NET_WM_PING) as it reads it, after the events before it.
- settled WINDOW: the program, then the manager, then the program again: what the program did on
  the events before (a window unmapped, a request to the manager), the manager's answer to it, and
  the program's paint after that answer, are all done.

usage: x_barriers.py manager | program WINDOW | settled WINDOW
Exits 1 only when a party answered nothing for a minute: a hang, not a slow answer."""
import random
import sys
import time

from Xlib import X, display, protocol

HANG = 60  # seconds; only ends a hang


def _wait_for(d, matches):
    deadline = time.monotonic() + HANG
    while time.monotonic() < deadline:
        if d.pending_events():
            if matches(d.next_event()):
                return True
        else:
            time.sleep(0.005)
    return False


def manager_caught_up(d):
    screen = d.screen()
    w = screen.root.create_window(-100, -100, 1, 1, 0, screen.root_depth, event_mask=X.StructureNotifyMask)
    d.sync()
    w.configure(width=37, height=41)
    d.flush()
    ok = _wait_for(d, lambda e: e.type == X.ConfigureNotify and e.window.id == w.id and (e.width, e.height) == (37, 41))
    w.destroy()
    d.sync()
    return ok


def program_caught_up(d, window):
    root = d.screen().root
    # The answer goes to the root window, to those watching its structure.
    root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
    protocols, ping = d.intern_atom("WM_PROTOCOLS"), d.intern_atom("_NET_WM_PING")
    stamp = random.randint(1, 2**31 - 1)
    target = d.create_resource_object("window", window)
    target.send_event(protocol.event.ClientMessage(window=target, client_type=protocols,
                                                   data=(32, [ping, stamp, window, 0, 0])),
                      event_mask=0)
    d.flush()
    return _wait_for(d, lambda e: e.type == X.ClientMessage and e.client_type == protocols and
                     e.data[1][0] == ping and e.data[1][1] == stamp)


def settled(d, window):
    return program_caught_up(d, window) and manager_caught_up(d) and program_caught_up(d, window)


if __name__ == "__main__":
    d = display.Display()
    what = sys.argv[1]
    if what == "manager":
        ok = manager_caught_up(d)
    elif what == "program":
        ok = program_caught_up(d, int(sys.argv[2], 0))
    elif what == "settled":
        ok = settled(d, int(sys.argv[2], 0))
    else:
        sys.exit(__doc__)
    sys.exit(0 if ok else 1)
