#!/usr/bin/python3
"""Random sessions of ordinary use of the real program, checked against a model of its windows.

A seed picks weighted ordinary actions (hover a circle and leave it, click it, choose a menu entry
by the keyboard, press a popup's buttons, Return and Esc, the Help menu, minimise and restore or
maximise the main window, roll a popup up, close a window through the window manager, wait). After
every action the model says which windows must be on the screen, which one is active and where the
popups are, and the X server is read until it agrees (or a generous limit passes). At the first
difference the screen and the replayable list of actions are saved and the session ends.

    user_session.py --setup BINARY --probe SCREEN_PROBE --seed N --actions N [--out DIR]
    user_session.py --setup BINARY --probe SCREEN_PROBE --replay ACTIONS.json [--out DIR]

Runs inside an X session with a window manager (scripts/x-session). Prints one line of JSON, the
session's result: {"actions": done, "difference": kind or null, ...}; exits 1 on a difference.
"""
import argparse
import json
import os
import random
import subprocess
import sys
import time

from Xlib import X, Xatom, display, error

# The circles in photograph pixels (left, top, width, height), the tour order of each kind menu,
# and each popup's client size and the place of its panel in the description (which places it).
CIRCLES = {
    "PCI/104 Connector": (128, 24, 353, 57),
    "PC/104 Connector": (72, 472, 473, 65),
    "Header 1": (504, 104, 97, 305),
    "Header 2": (8, 120, 81, 289),
    "Dip Switches": (416, 96, 33, 25),
}
MENUS = {"o": ["PCI/104 Connector", "PC/104 Connector", "Header 1", "Header 2"], "s": ["Dip Switches"]}
KIND_OF = {title: key for key, titles in MENUS.items() for title in titles}
POPUP_SIZE = {"PCI/104 Connector": (233, 118), "PC/104 Connector": (201, 118), "Header 1": (201, 118),
              "Header 2": (233, 118), "Dip Switches": (313, 206)}
PANEL_AT = {"PCI/104 Connector": (584, 16), "PC/104 Connector": (640, 600), "Header 1": (736, 240),
            "Header 2": (0, 120), "Dip Switches": (24, 304)}
BOARD_DESIGNED_AT = (134, 34)
POPUPS = list(CIRCLES)
OTHERS = ["Help", "Technical Support"]
FIRST = "Dip Switches"  # where the tour starts
SETTLE = 0.25           # a state must hold this long to count as reached


def popup_area(title):
    """Where a popup may lie, in photograph pixels: its frame's corner is placed exactly, and its
    client size is given room for any manager's frame."""
    left, top = PANEL_AT[title][0] - BOARD_DESIGNED_AT[0], PANEL_AT[title][1] - BOARD_DESIGNED_AT[1]
    width, height = POPUP_SIZE[title]
    return (left, top, width + 20, height + 50)


def inside(point, rect, margin=0):
    x, y = point
    left, top, width, height = rect
    return left - margin <= x < left + width + margin and top - margin <= y < top + height + margin


def safe_points(title):
    """Points of the circle that no popup can cover, so that the pointer resting there stays on it."""
    left, top, width, height = CIRCLES[title]
    points = []
    for y in range(top + 4, top + height - 4, 3):
        for x in range(left + 4, left + width - 4, 7):
            if not any(inside((x, y), popup_area(t), 3) for t in POPUPS):
                points.append((x, y))
    return points


AWAY = (-250, 300)  # the main window's background, left of the photograph, clear of every popup


class Screen:
    """What the X server says about the program's windows."""

    def __init__(self, pid):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.pid = pid
        self.atoms = {}
        self.names = {}
        self.ids = {}
        self.walked = False

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.d.intern_atom(name)
        return self.atoms[name]

    def atom_name(self, atom):
        if atom not in self.names:
            self.names[atom] = self.d.get_atom_name(atom)
        return self.names[atom]

    def _prop(self, window, name, type_=X.AnyPropertyType):
        try:
            p = window.get_full_property(self.atom(name), type_)
        except error.XError:
            return None
        return p.value if p else None

    def _walk(self):
        found = {}
        stack = [self.root]
        while stack:
            w = stack.pop()
            try:
                children = w.query_tree().children
            except error.XError:
                continue
            for c in children:
                pid = self._prop(c, "_NET_WM_PID", Xatom.CARDINAL)
                if pid is not None and len(pid) and pid[0] == self.pid:
                    try:
                        name = c.get_wm_name()
                    except error.XError:
                        name = None
                    if isinstance(name, bytes):
                        name = name.decode(errors="replace")
                    if name and (name == "Setup" or name in POPUPS or name in OTHERS):
                        found[name] = c
                else:
                    stack.append(c)
        return found

    def refresh(self):
        """Windows not found are looked for again, once, at the next look-up."""
        self.walked = False

    def window(self, title):
        w = self.ids.get(title)
        if w is not None:
            try:
                name = w.get_wm_name()
                if isinstance(name, bytes):
                    name = name.decode(errors="replace")
                if name == title:
                    return w
            except error.XError:
                pass
            del self.ids[title]
        if not self.walked:
            self.walked = True
            self.ids.update(self._walk())
        return self.ids.get(title)

    def state(self, title):
        """(on screen, WM_STATE, _NET_WM_STATE names, client rect) of a window, or None."""
        w = self.window(title)
        if w is None:
            return None
        try:
            attrs = w.get_attributes()
            geo = w.get_geometry()
            at = w.translate_coords(self.root, 0, 0)
        except error.XError:
            return None
        wm_state = self._prop(w, "WM_STATE")
        wm_state = int(wm_state[0]) if wm_state is not None and len(wm_state) else 0
        names = []
        for a in self._prop(w, "_NET_WM_STATE", Xatom.ATOM) or []:
            names.append(self.atom_name(a))
        viewable = attrs.map_state == X.IsViewable
        extents = self._prop(w, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        extents = tuple(int(e) for e in extents) if extents is not None and len(extents) == 4 else (0, 0, 0, 0)
        return {"on": viewable and wm_state == 1, "wm_state": wm_state, "net": names,
                "rect": (-at.x, -at.y, geo.width, geo.height), "frame": extents}

    def active(self):
        v = self._prop(self.root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW)
        if not v:
            return None
        for title in ["Setup"] + POPUPS + OTHERS:
            w = self.window(title)
            if w is not None and w.id == v[0]:
                return title
        return "other"

    def stacking(self):
        return list(self._prop(self.root, "_NET_CLIENT_LIST_STACKING", Xatom.WINDOW) or [])

    def supports(self, name):
        return self.atom(name) in (self._prop(self.root, "_NET_SUPPORTED", Xatom.ATOM) or [])


def run(*args):
    subprocess.run(args, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Session:
    def __init__(self, args):
        self.args = args
        self.proc = None
        self.log = []
        self.notes = []

    # --- the program and the screen

    def start(self):
        # The program's output, kept with the session's screen and replay when they differ.
        tag = "%s-seed%d" % (os.environ.get("E2E_WM", "") or "wm", self.args.seed)
        self.output = os.path.join(self.args.out, "session-%s.log" % tag)
        self.stderr = open(self.output, "w")
        self.proc = subprocess.Popen([self.args.setup], stdout=self.stderr, stderr=subprocess.STDOUT)
        self.x = Screen(self.proc.pid)
        self.wait(lambda: (self.x.state("Setup") or {}).get("on"), 60, "the main window did not appear")
        self.wait(lambda: (self.x.state("Help") or {}).get("on"), 60, "the help window did not open by itself")
        self.wait(lambda: self.x.active() == "Help", 30, "the help window is not active")
        # The model starts with the help window open and active, as the program does.
        self.shown = {t: False for t in POPUPS + OTHERS}
        self.shown["Help"] = True
        self.pinned = {t: False for t in POPUPS}
        self.close_on_leave = {t: False for t in POPUPS}
        self.places = {}
        self.focus = {}  # the button that has the keyboard in a popup, where one has it
        self.active = "Help"
        self.under = ("away",)
        self.shading = self.x.supports("_NET_WM_STATE_SHADED")

    def find_photo(self):
        """The photograph's place, from the main window's client area: the board keeps itself centred."""
        main = self.x.state("Setup")["rect"]
        if not hasattr(self, "photo_offset"):
            def probe():
                out = subprocess.run([self.args.probe, "board-box"], capture_output=True, text=True).stdout.split()
                return out if len(out) == 4 and int(out[2]) >= 594 else None
            box = self.wait(probe, 30, "the photograph did not appear")
            left, top = int(box[0]) - 2, int(box[1]) - 3
            self.photo_offset = (left - (main[0] + main[2] // 2), top - (main[1] + main[3] // 2))
        self.photo = (main[0] + main[2] // 2 + self.photo_offset[0], main[1] + main[3] // 2 + self.photo_offset[1])

    def to_screen(self, p):
        return (self.photo[0] + p[0], self.photo[1] + p[1])

    def wait(self, test, limit, message):
        deadline = time.monotonic() + limit
        while True:
            self.x.refresh()
            try:
                v = test()
            except error.XError:
                v = None
            if v:
                return v
            if time.monotonic() > deadline:
                raise Difference("start", message)
            time.sleep(0.05)

    # --- the model

    def close(self, title, keyboard_back=False):
        """A window closes. Who gets the keyboard then is the manager's choice unless the program
        hands it back to the main window (Done and Esc do)."""
        self.shown[title] = False
        if title in POPUPS:
            self.pinned[title] = False
            self.close_on_leave[title] = False
        if keyboard_back:
            self.active = "Setup"
        elif self.active == title:
            self.active = None

    def open_pinned(self, title):
        self.shown[title] = True
        self.pinned[title] = True
        self.active = title

    def leave(self):
        """The pointer leaves what it rests on."""
        kind = self.under[0]
        if kind == "circle":
            t = self.under[1]
            if self.shown[t] and not self.pinned[t]:
                self.close(t)
        elif kind == "popup":
            t = self.under[1]
            if self.shown[t] and self.close_on_leave[t]:
                self.close(t)
        self.under = ("away",)

    def enter_circle(self, title):
        if self.under == ("circle", title):
            return
        self.leave()
        self.under = ("circle", title)
        if not self.shown[title]:
            self.shown[title] = True
            self.pinned[title] = False
            self.active = title

    def step_tour(self, title, step):
        titles = MENUS[KIND_OF[title]]
        target = titles[(titles.index(title) + step) % len(titles)]
        self.close(title)
        self.open_pinned(target)

    # --- actions: each picks its arguments from the state, does it and updates the model

    def possible(self):
        shown_popups = [t for t in POPUPS if self.shown[t]]
        acts = [("hover", 20), ("away", 8), ("click", 10), ("menu", 8), ("help", 3), ("tech", 3), ("wait", 3),
                ("maximise", 1), ("minimise", 2), ("click_away", 3)]
        if shown_popups:
            acts += [("button", 10), ("wm_close", 3), ("minimise_popup", 1)]
            if self.shading:
                acts.append(("shade", 2))
        if self.active in POPUPS and self.shown[self.active]:
            acts += [("esc", 5), ("return", 4)]
        if self.active == "Technical Support" and self.shown["Technical Support"]:
            acts.append(("return", 4))
        if self.active == "Help" and self.shown["Help"]:
            acts.append(("return", 4))
        if self.shown["Help"] or self.shown["Technical Support"]:
            acts.append(("wm_close", 2))
        return acts

    def choose(self, rng):
        acts = self.possible()
        kind = rng.choices([a for a, _ in acts], [w for _, w in acts])[0]
        shown_popups = [t for t in POPUPS if self.shown[t]]
        if kind in ("hover", "click"):
            # A point of a circle that no popup may cover and no other window covers now.
            title = rng.choice(POPUPS)
            points = [p for p in safe_points(title)
                      if not self.covered(self.to_screen(p)) and not self.near_a_popup(self.to_screen(p))]
            if not points:
                return {"do": "wait", "seconds": 0.1}
            return {"do": kind, "circle": title, "point": rng.choice(points)}
        if kind == "menu":
            key = rng.choice(["o", "o", "o", "s"])
            return {"do": "menu", "menu": key, "entry": rng.randrange(len(MENUS[key]))}
        if kind == "button":
            # A button that no other window covers, as a user clicks only what they see.
            choices = [(t, b) for t in shown_popups for b in ("Previous", "Next", "Done")
                       if self.button_point(t, b) and not self.covered(self.button_point(t, b), t)]
            if not choices:
                return {"do": "wait", "seconds": 0.1}
            title, button = rng.choice(choices)
            return {"do": "button", "popup": title, "button": button}
        if kind == "wm_close":
            return {"do": "wm_close", "window": rng.choice(shown_popups + [t for t in OTHERS if self.shown[t]])}
        if kind in ("shade", "minimise_popup"):
            return {"do": kind, "popup": rng.choice(shown_popups)}
        if kind == "wait":
            return {"do": "wait", "seconds": rng.choice([0.1, 0.5, 1.5])}
        return {"do": kind}

    def perform(self, a):
        kind = a["do"]
        if kind in ("hover", "click"):
            x, y = self.to_screen(a["point"])
            run("xdotool", "mousemove", str(x), str(y))
            self.enter_circle(a["circle"])
            if kind == "click":
                # A user clicks what they see: the popup the pointer opened is on the screen first.
                self.check()
                run("xdotool", "click", "1")
                self.open_pinned(a["circle"])
        elif kind == "away":
            self.park()
        elif kind == "click_away":
            # A click on the main window's background gives it the keyboard.
            self.park()
            run("xdotool", "click", "1")
            self.active = "Setup"
        elif kind == "menu":
            self.park()
            self.activate_main()
            title = MENUS[a["menu"]][a["entry"]]
            run("xdotool", "key", "--clearmodifiers", "alt+" + a["menu"])
            time.sleep(0.3)
            run("xdotool", "key", *(["Down"] * a["entry"]), "Return")
            if self.pinned[title] and self.shown[title]:
                self.close(title)
            else:
                self.open_pinned(title)
        elif kind in ("help", "tech"):
            self.park()
            self.activate_main()
            run("xdotool", "key", "--clearmodifiers", "alt+h")
            time.sleep(0.3)
            run("xdotool", "key", "o" if kind == "help" else "t")
            title = "Help" if kind == "help" else "Technical Support"
            self.shown[title] = True
            self.active = title
        elif kind == "button":
            self.press_button(a["popup"], a["button"])
        elif kind == "esc":
            run("xdotool", "key", "Escape")
            self.close(self.active, keyboard_back=True)
        elif kind == "return":
            run("xdotool", "key", "Return")
            if self.active == "Technical Support":
                self.close("Technical Support")
            elif self.active == "Help":
                self.close("Help")
                self.open_pinned(FIRST)
            elif self.focus.get(self.active):
                # A popup shown again keeps the keyboard where it was: on a button clicked before.
                self.button_effect(self.active, self.focus[self.active])
            # Else it is on the panel's content, where Return presses nothing.
        elif kind == "wm_close":
            w = self.x.window(a["window"])
            if w is not None:
                run("wmctrl", "-i", "-c", hex(w.id))
            self.close(a["window"])
        elif kind == "shade":
            w = self.x.window(a["popup"])
            if w is None:
                return
            run("wmctrl", "-i", "-r", hex(w.id), "-b", "add,shaded")
            deadline = time.monotonic() + 3
            while time.monotonic() < deadline:
                st = self.x.state(a["popup"]) or {}
                if not st.get("on") or "_NET_WM_STATE_SHADED" in st.get("net", []):
                    break
                time.sleep(0.05)
                self.x.refresh()
            else:
                self.notes.append("the manager did not roll a popup up")
                return
            # The program takes it as closed, and the main window takes the keyboard if the popup
            # had it; a manager may give a window the keyboard as it rolls it up, and then the
            # main window takes it too, so that where it is depends on the manager.
            was_active = self.active == a["popup"]
            self.close(a["popup"])
            self.active = "Setup" if was_active else None
        elif kind == "minimise_popup":
            # A popup that the manager minimises on its own counts as closed, and is withdrawn.
            w = self.x.window(a["popup"])
            if w is None:
                return
            run("xdotool", "windowminimize", str(w.id))
            deadline = time.monotonic() + 3
            while time.monotonic() < deadline and (self.x.state(a["popup"]) or {}).get("on"):
                time.sleep(0.05)
                self.x.refresh()
            if (self.x.state(a["popup"]) or {}).get("on"):
                self.notes.append("the manager did not minimise a popup")
                return
            if (self.x.state("Setup") or {}).get("wm_state") == 3:
                # Some managers minimise the main window with a window that belongs to it: then
                # restoring the main window brings everything back as it was.
                self.notes.append("the manager minimised the main window with a popup")
                main = self.x.window("Setup")
                run("wmctrl", "-i", "-a", hex(main.id))
                self.active = "Setup"
                self.settle_main()
                return
            was_active = self.active == a["popup"]
            self.close(a["popup"])
            self.active = "Setup" if was_active else self.active
        elif kind == "wait":
            time.sleep(a["seconds"])
        elif kind == "maximise":
            self.park()
            main = self.x.window("Setup")
            run("wmctrl", "-i", "-r", hex(main.id), "-b", "toggle,maximized_vert,maximized_horz")
            self.settle_main()
        elif kind == "minimise":
            self.minimise_and_restore()

    def park(self):
        x, y = self.to_screen(AWAY)
        run("xdotool", "mousemove", str(x), str(y))
        self.leave()

    def activate_main(self):
        main = self.x.window("Setup")
        run("xdotool", "windowactivate", "--sync", str(main.id))
        self.wait(lambda: self.x.active() == "Setup", 10, "the main window could not be activated")
        self.active = "Setup"

    def settle_main(self):
        """Waits until the main window keeps one size, then finds the photograph anew."""
        last = None
        stable = 0
        deadline = time.monotonic() + 10
        while stable < 4 and time.monotonic() < deadline:
            rect = self.x.state("Setup")["rect"]
            stable = stable + 1 if rect == last else 0
            last = rect
            time.sleep(0.1)
        self.find_photo()

    def button_effect(self, title, button):
        if button == "Done":
            self.close(title, keyboard_back=self.active == title)
        else:
            self.step_tour(title, -1 if button == "Previous" else 1)

    def button_point(self, title, button):
        st = self.x.state(title)
        if not st or not st["on"]:
            return None
        x, y, w, h = st["rect"]
        return (x + {"Previous": 6, "Next": (w - 58) // 2, "Done": w - 64}[button] + 29, y + h - 44 + 12)

    def near_a_popup(self, point):
        """The screen point lies where a popup is, or may come, with its frame and the borders a
        manager may keep round it (a popup that would pass the screen's edge is moved inside)."""
        screen = self.x.d.screen()
        for t in POPUPS:
            if t in self.places:
                x, y, w, h = self.places[t]
                if inside(point, (x - 16, y - 60, w + 32, h + 76)):
                    return True
                continue
            left, top, w, h = popup_area(t)
            h += 60  # the frame of a manager that keeps wide invisible borders, which the program's
            # keeping the popup on the screen counts
            x, y = self.to_screen((left, top))
            x = max(0, min(x, screen.width_in_pixels - w))
            y = max(0, min(y, screen.height_in_pixels - h))
            if inside(point, (x, y, w, h), 16):
                return True
        return False

    def covered(self, point, below=None):
        """A window of the program other than the main window covers the screen point (or, with
        below, one stacked above that window does), its frame counted generously."""
        stacking = self.x.stacking()
        under = self.x.window(below) if below else None
        for t in POPUPS + OTHERS:
            if t == below or not self.shown[t]:
                continue
            st = self.x.state(t)
            w = self.x.window(t)
            if not st or not st["on"] or w is None:
                continue
            if under is not None and w.id in stacking and under.id in stacking \
                    and stacking.index(w.id) < stacking.index(under.id):
                continue
            x, y, width, height = st["rect"]
            if inside(point, (x - 12, y - 45, width + 24, height + 57)):
                return True
        return False

    def press_button(self, title, button):
        point = self.button_point(title, button)
        if not point:
            return
        # The pointer goes from where it rests into the popup.
        if self.under[0] == "circle" and self.under[1] == title and not self.pinned[title]:
            self.pinned[title] = True
            self.close_on_leave[title] = True
            self.under = ("popup", title)
        else:
            self.leave()
            self.under = ("popup", title)
        bx, by = point
        run("xdotool", "mousemove", str(bx), str(by))
        time.sleep(0.15)
        run("xdotool", "click", "1")
        # A click in a window activates it and gives the button the focus; on a window that was not
        # active, the manager's word may come after the click, so that Done may find it inactive
        # and leave the keyboard to the manager.
        was_active = self.active == title
        self.active = title
        self.focus[title] = button
        self.button_effect(title, button)
        if button == "Done" and not was_active:
            self.active = None
        # The pointer may now rest on whatever the closed popup covered: it goes back to the
        # background first, which is what the model follows.
        self.under = ("away",)
        point = (bx - self.photo[0], by - self.photo[1])
        x, y = self.to_screen(AWAY)
        run("xdotool", "mousemove", str(x), str(y))
        # A circle that the closed popup uncovered under the pointer opened its popup for a moment
        # and closed it again: the keyboard is then where the manager put it.
        if any(inside(point, rect) for rect in CIRCLES.values()):
            self.active = None

    def minimise_and_restore(self):
        self.park()
        main = self.x.window("Setup")
        run("xdotool", "windowminimize", str(main.id))
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and (self.x.state("Setup") or {}).get("wm_state") != 3:
            time.sleep(0.05)
        if (self.x.state("Setup") or {}).get("wm_state") != 3:
            self.notes.append("the manager did not minimise the main window")
            return
        # With the main window away, none of the program's windows is on the screen.
        self.check(lambda: [("minimised", "%s stayed on the screen" % t) for t in POPUPS + OTHERS
                            if (self.x.state(t) or {}).get("on")], alone=True)
        run("wmctrl", "-i", "-a", hex(main.id))
        self.active = "Setup"
        self.settle_main()

    # --- the check

    def differences(self):
        found = []
        if self.proc.poll() is not None:
            return [("exit", "the program ended with %d" % self.proc.returncode)]
        self.x.refresh()
        states = {t: self.x.state(t) for t in POPUPS + OTHERS + ["Setup"]}
        for t in POPUPS + OTHERS:
            on = bool(states[t] and states[t]["on"])
            if on != self.shown[t]:
                found.append(("shown", "%s is %s" % (t, "on the screen" if on else "not on the screen")))
            elif not on and states[t] and states[t]["wm_state"] != 0:
                found.append(("withdrawn", "%s was closed but its WM_STATE is %d" % (t, states[t]["wm_state"])))
        if self.active is not None:
            active = self.x.active()
            if active != self.active:
                found.append(("active", "the active window is %s, not %s" % (active, self.active)))
        tech, setup = states["Technical Support"], states["Setup"]
        if self.shown["Technical Support"] and tech and tech["on"] and setup:
            # Placed over the main window and clear of its menu bar (at least a line of text high).
            x, y, w, h = tech["rect"]
            left, right, top, bottom = tech["frame"]
            mx, my, mw, mh = setup["rect"]
            centre = (x + w // 2, y + h // 2)
            if y - top < my + 18 or not inside(centre, setup["rect"]):
                found.append(("placed", "Technical Support is at %s, over the main window's menu bar or off it" % ((x, y, w, h),)))
        stacking = self.x.stacking()
        main = self.x.window("Setup")
        for t in POPUPS:
            st = states[t]
            if not (self.shown[t] and st and st["on"]):
                continue
            if t in self.places and st["rect"] != self.places[t]:
                found.append(("place", "%s is at %s, not at %s" % (t, st["rect"], self.places[t])))
            if "_NET_WM_STATE_SKIP_TASKBAR" not in st["net"]:
                found.append(("taskbar", "%s has a task-bar entry" % t))
            w = self.x.window(t)
            if main is not None and w is not None and main.id in stacking and w.id in stacking \
                    and stacking.index(w.id) < stacking.index(main.id):
                found.append(("stacking", "%s is below the main window" % t))
        return found

    def check(self, extra=None, limit=20, alone=False):
        deadline = time.monotonic() + limit
        held_since = None
        while True:
            found = ([] if alone else self.differences()) + (extra() if extra else [])
            now = time.monotonic()
            if not found:
                held_since = held_since or now
                if now - held_since >= SETTLE:
                    break
            else:
                held_since = None
                if now > deadline:
                    raise Difference(found[0][0], "; ".join(d for _, d in found))
            time.sleep(0.05)
        for t in POPUPS if not alone else []:
            st = self.x.state(t)
            if self.shown[t] and st and st["on"] and t not in self.places:
                self.places[t] = st["rect"]

    # --- the session

    def run(self, actions):
        self.start()
        # The help window that opened by itself goes first, through the manager.
        self.do({"do": "wm_close", "window": "Help"})
        self.find_photo()
        for a in actions:
            self.do(a)

    def do(self, a):
        self.log.append(a)
        # The program's own output (setup.log) is interleaved with the actions, numbered as replayed.
        self.stderr.write("--- action %d: %s\n" % (len(self.log) - 1, json.dumps(a)))
        self.stderr.flush()
        self.perform(a)
        self.check()

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(30)
            except subprocess.TimeoutExpired:
                self.proc.kill()


class Difference(Exception):
    def __init__(self, kind, detail):
        super().__init__(detail)
        self.kind = kind
        self.detail = detail


class Generated:
    """The actions of a seed, picked one at a time from the state the model is in."""

    def __init__(self, session, seed, count):
        self.session, self.rng, self.count = session, random.Random(seed), count

    def __iter__(self):
        for _ in range(self.count):
            yield self.session.choose(self.rng)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--setup", required=True)
    p.add_argument("--probe", required=True)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--actions", type=int, default=50)
    p.add_argument("--replay")
    p.add_argument("--out", default=os.environ.get("TMPDIR", "/tmp"))
    args = p.parse_args()
    os.makedirs(args.out, exist_ok=True)
    s = Session(args)
    actions = json.load(open(args.replay)) if args.replay else Generated(s, args.seed, args.actions)
    result = {"seed": args.seed, "manager": os.environ.get("E2E_WM", ""), "difference": None}
    try:
        s.run(actions)
    except Difference as d:
        tag = "%s-seed%d" % (result["manager"] or "wm", args.seed)  # as the program's output
        shot = os.path.join(args.out, "session-%s.png" % tag)
        replay = os.path.join(args.out, "session-%s.json" % tag)
        subprocess.run([args.probe, "save", shot], check=False)
        with open(replay, "w") as f:
            json.dump(s.log, f, indent=1)
        result.update(difference=d.kind, detail=d.detail, at=len(s.log), last=s.log[-3:], screen=shot, replay=replay,
                      places={t: s.places[t] for t in s.places}, photo=getattr(s, "photo", None))
    finally:
        s.stop()
    if not result["difference"] and getattr(s, "output", None):
        s.stderr.close()
        os.remove(s.output)
    elif getattr(s, "output", None):
        result["output"] = s.output
    result["actions"] = len(s.log)
    result["notes"] = s.notes
    print(json.dumps(result))
    sys.exit(1 if result["difference"] else 0)


if __name__ == "__main__":
    main()
