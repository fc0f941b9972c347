#!/usr/bin/python3
"""Random sessions of ordinary use of the real program, checked against a model of its windows
and of what the user sets in them.

A seed picks weighted ordinary actions (hover a circle and leave it, click it, choose a menu entry
by the keyboard, press a popup's buttons, Return and Esc, the Help menu, minimise and restore or
maximise the main window, roll a popup up, close a window through the window manager, wait), and
inside the active popup the keys and clicks of its controls (Tab and Shift+Tab, Space and Return on
the focused control, the arrows, Home and End on the DIP switch and in the position box, a
position's text typed whole, as a prefix or naming none, the box's list opened and an item clicked,
clicks on the switch picture). After every action the model says which windows must be on the
screen, which one is active and where the popups are, which control of the active popup has the
keyboard, and what the switch and the position box show; the X server and the accessibility tree
are read until they agree (or a generous limit passes). At the end of a session the switch
picture's pixels are checked against the switches the model holds. At the first difference the
screen and the replayable list of actions are saved and the session ends.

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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import x_barriers  # noqa: E402  (beside this file)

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
SWITCH = "Dip Switches"  # the popup with the switch picture and the position box
# The position box's items in their order: the switches' value is the item's index.
ITEMS = ["Position 0 (directly on processor board)", "Position 2", "Position 1", "Position 3"]
# Where the keyboard goes round a popup with Tab, from the control it starts on.
TAB_CYCLE = {SWITCH: ["switch", "box", "Previous", "Next", "Done", "text"]}
DEFAULT_CYCLE = ["text", "Previous", "Next", "Done"]
# Texts a user types into the position box: items whole, in another case, their starts, and texts
# that name none.
TYPED = ITEMS + ["position 1", "POSITION 3", "Position 0", "Position", "pos", "Slot 4", "Position 9", "3"]
# The switch picture: 41 x 41 at (24, 24) of the popup's client area, turned so that the first
# switch is the lower one; a switch that is on has its knob at the left.
SWITCH_AT = (24, 24)
KNOB_ROWS = (26, 7)       # the first (lower) and second (upper) switch
KNOB_ON, KNOB_OFF = 17, 32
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


def cycle(title):
    return TAB_CYCLE.get(title, DEFAULT_CYCLE)


def completed(typed):
    """The text the box shows once a text is typed: the box completes it inline with the rest of
    the first item that starts with it, whatever its case."""
    for item in ITEMS:
        if item.lower().startswith(typed.lower()) and len(item) > len(typed):
            return typed + item[len(typed):]
    return typed


def item_named(text):
    """The item a text names, as Return takes it: exactly, in any case, or the start of one only."""
    if text in ITEMS:
        return ITEMS.index(text)
    folded = [i.lower() for i in ITEMS]
    if text.lower() in folded:
        return folded.index(text.lower())
    starts = [k for k, i in enumerate(folded) if text and i.startswith(text.lower())]
    return starts[0] if len(starts) == 1 else -1


class Reader:
    """What a screen reader finds: the switch, the position box and the control with the keyboard.
    Runs on an accessibility bus of the session's own, started with the program."""

    def __init__(self, pid):
        import pyatspi  # only once the session's buses are set
        self.atspi = pyatspi
        self.pid = pid
        self.app = None
        self.switch = self.box = None

    def _app(self):
        if self.app is None:
            for app in self.atspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.pid:
                    self.app = app
        return self.app

    def _walk(self, node, into_boxes=True):
        yield node
        if not into_boxes and node.getRole() == self.atspi.ROLE_COMBO_BOX:
            return  # a closed list's current item reads as focused
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from self._walk(child, into_boxes)

    def _window(self, title):
        app = self._app()
        for i in range(app.childCount if app is not None else 0):
            top = app.getChildAtIndex(i)
            if top is not None and top.name == title:
                return top
        return None

    def position(self):
        """(value, the switch's words, the box's text), or None while the popup is not built."""
        try:
            if self.switch is None:
                top = self._window(SWITCH)
                for node in self._walk(top) if top is not None else []:
                    if node.getRole() == self.atspi.ROLE_SPIN_BUTTON:
                        self.switch = node
                    elif node.getRole() == self.atspi.ROLE_COMBO_BOX:
                        self.box = node
            if self.switch is None or self.box is None:
                return None
            text = self.switch.queryText()
            shown = ""
            for node in self._walk(self.box):
                if node.getRole() == self.atspi.ROLE_TEXT:
                    edit = node.queryText()
                    shown = edit.getText(0, edit.characterCount)
            return (int(self.switch.queryValue().currentValue), text.getText(0, text.characterCount), shown)
        except Exception:
            self.switch = self.box = None
            return None

    def focused(self, title):
        """(role, name) of what has the keyboard in the window, or None."""
        try:
            top = self._window(title)
            for node in self._walk(top, into_boxes=False) if top is not None else []:
                state = node.getState()
                if state.contains(self.atspi.STATE_FOCUSED) and state.contains(self.atspi.STATE_SHOWING):
                    return (node.getRoleName(), node.name)
        except Exception:
            self.app = None
        return None

    def list_items(self):
        """The screen rectangles of the position box's list items while its list is open."""
        found = []
        try:
            # The list is a window of its own, wherever the toolkit puts it in the tree.
            for node in self._walk(self._app()):
                if node.getRole() == self.atspi.ROLE_LIST_ITEM and node.getState().contains(self.atspi.STATE_SHOWING):
                    e = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
                    found.append((node.name, (e.x, e.y, e.width, e.height)))
        except Exception:
            return []
        return found

    def box_rect(self):
        e = self.box.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)


def start_accessibility_bus():
    """A session bus and an accessibility bus of the session's own, stopped by process id."""
    out = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True, check=True).stdout
    pids = []
    for line in out.splitlines():
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
            if line.startswith(name + "="):
                value = line.split("=", 1)[1].rstrip(";").strip("'")
                if name.endswith("PID"):
                    pids.append(int(value))
                else:
                    os.environ[name] = value
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    deadline = time.monotonic() + 60
    while subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                          "org.a11y.Bus.GetAddress"], capture_output=True).returncode != 0:
        if time.monotonic() > deadline:
            break
        time.sleep(0.1)
    return pids, launcher


def stop_accessibility_bus(pids, launcher):
    children = subprocess.run(["pgrep", "-P", str(launcher.pid)], capture_output=True, text=True).stdout.split()
    for pid in [launcher.pid] + [int(c) for c in children] + pids:
        try:
            os.kill(pid, 15)
        except OSError:
            pass
    launcher.wait()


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

    def focus_owner(self):
        """The program's window that holds the X input focus, itself or through one of its
        children: its title; "other" for a window not the program's; None for no window at all."""
        try:
            f = self.d.get_input_focus().focus
        except error.XError:
            return None
        if isinstance(f, int) or f is None or f.id == self.root.id:
            return None  # None, or PointerRoot
        ours = {}
        for title in ["Setup"] + POPUPS + OTHERS:
            w = self.window(title)
            if w is not None:
                ours[w.id] = title
        w = f
        while w is not None and w.id != self.root.id:
            if w.id in ours:
                return ours[w.id]
            try:
                w = w.query_tree().parent
            except error.XError:
                return None
        return "other"

    def stacking(self):
        return list(self._prop(self.root, "_NET_CLIENT_LIST_STACKING", Xatom.WINDOW) or [])

    def supports(self, name):
        return self.atom(name) in (self._prop(self.root, "_NET_SUPPORTED", Xatom.ATOM) or [])

    def offers(self, title, action):
        """The manager offers that action (MINIMIZE, SHADE...) on the window, as the window's
        _NET_WM_ALLOWED_ACTIONS says."""
        w = self.window(title)
        allowed = self._prop(w, "_NET_WM_ALLOWED_ACTIONS", Xatom.ATOM) if w is not None else None
        return self.atom("_NET_WM_ACTION_" + action) in (allowed or [])

    def caught_up(self):
        """Returns once the manager has handled every request sent before (x_barriers.py)."""
        x_barriers.manager_caught_up(self.d)

    def menu_open(self):
        """A menu of the program is on the screen: a window of its own that no manager frames (the
        toolkit marks a menu as one only the first time it shows it)."""
        try:
            children = self.root.query_tree().children
        except error.XError:
            return False
        for c in children:
            try:
                attrs = c.get_attributes()
            except error.XError:
                continue
            if attrs.map_state != X.IsViewable or not attrs.override_redirect:
                continue
            pid = self._prop(c, "_NET_WM_PID", Xatom.CARDINAL)
            if pid is not None and len(pid) and pid[0] == self.pid:
                return True
        return False


def run(*args):
    subprocess.run(args, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Session:
    def __init__(self, args):
        self.args = args
        self.proc = None
        self.log = []
        self.notes = []
        self.not_offered = []  # the actions the manager does not offer, walked as no-ops

    # --- the program and the screen

    def start(self):
        # The program's output, kept with the session's screen and replay when they differ.
        tag = "%s-seed%d" % (os.environ.get("E2E_WM", "") or "wm", self.args.seed)
        self.output = os.path.join(self.args.out, "session-%s.log" % tag)
        self.stderr = open(self.output, "w")
        self.buses = start_accessibility_bus()
        # The pointer rests away from where the program's windows come, whatever the session
        # before left under it.
        screen = display.Display().screen()
        run("xdotool", "mousemove", str(screen.width_in_pixels - 1), str(screen.height_in_pixels - 1))
        self.proc = subprocess.Popen([self.args.setup], stdout=self.stderr, stderr=subprocess.STDOUT)
        self.x = Screen(self.proc.pid)
        self.reader = Reader(self.proc.pid)
        self.wait(lambda: (self.x.state("Setup") or {}).get("on"), 60, "the main window did not appear")
        self.wait(lambda: (self.x.state("Help") or {}).get("on"), 60, "the help window did not open by itself")
        self.wait(lambda: self.x.active() == "Help", 30, "the help window is not active")
        # The model starts with the help window open and active, as the program does.
        self.shown = {t: False for t in POPUPS + OTHERS}
        self.shown["Help"] = True
        self.pinned = {t: False for t in POPUPS}
        self.close_on_leave = {t: False for t in POPUPS}
        self.places = {}
        self.inside = {}  # the control that has the keyboard in each popup built so far
        # What the user sets: the switches' value, the position box's text and selected item.
        self.value, self.box_text, self.box_index = 0, ITEMS[0], -1
        self.active = "Help"
        self.under = ("away",)
        self.shading = self.x.supports("_NET_WM_STATE_SHADED")

    def find_photo(self):
        """The photograph's place, from the main window's place and size: the board keeps itself
        centred in the window's outer size, with the manager's frame (which differs between the
        maximised window and the restored one)."""
        st = self.x.state("Setup")
        (x, y, w, h), (fl, fr, ft, fb) = st["rect"], st["frame"]
        middle = (x + (w + fl + fr) // 2, y + (h + ft + fb) // 2)
        if not hasattr(self, "photo_offset"):
            def probe():
                out = subprocess.run([self.args.probe, "board-box"], capture_output=True, text=True).stdout.split()
                return out if len(out) == 4 and int(out[2]) >= 594 else None
            box = self.wait(probe, 30, "the photograph did not appear")
            left, top = int(box[0]) - 2, int(box[1]) - 3
            self.photo_offset = (left - middle[0], top - middle[1])
        self.photo = (middle[0] + self.photo_offset[0], middle[1] + self.photo_offset[1])

    def to_screen(self, p):
        return (self.photo[0] + p[0], self.photo[1] + p[1])

    def open_menu(self, key):
        """Opens a menu of the main window by its key and waits until it is shown."""
        run("xdotool", "key", "--clearmodifiers", "alt+" + key)
        self.wait(self.x.menu_open, 60, "Alt+%s opened no menu" % key, kind="menu")

    def wait(self, test, limit, message, kind="start"):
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
                raise Difference(kind, message)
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
        self.inside.setdefault(title, cycle(title)[0])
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
            self.inside.setdefault(title, cycle(title)[0])
            self.shown[title] = True
            self.pinned[title] = False
            self.active = title

    def step_tour(self, title, step):
        titles = MENUS[KIND_OF[title]]
        target = titles[(titles.index(title) + step) % len(titles)]
        self.close(title)
        self.open_pinned(target)

    def show_value(self, value):
        """The switches take a value, and the box shows its item (selected), as a press does."""
        self.value, self.box_index, self.box_text = value, value, ITEMS[value]

    def press_control(self, title, key):
        """Space or Return on the control that has the keyboard in the popup."""
        control = self.inside.get(title)
        if control == "switch":
            self.show_value(0 if self.value == 3 else self.value + 1)
        elif control == "box":
            if key == "Return" and item_named(self.box_text) >= 0:
                self.show_value(item_named(self.box_text))
        elif control in ("Previous", "Next", "Done"):
            self.button_effect(title, control)

    def arrow(self, title, key):
        control = self.inside.get(title)
        if control == "switch":
            value = {"Up": min(self.value + 1, 3), "Down": max(self.value - 1, 0), "Home": 0, "End": 3}[key]
            if value != self.value:
                self.show_value(value)
        elif control == "box" and key in ("Up", "Down"):
            # From the item selected, else from the item the text shows, else before the first.
            start = self.box_index if self.box_index >= 0 else \
                (ITEMS.index(self.box_text) if self.box_text in ITEMS else -1)
            target = start + (1 if key == "Down" else -1)
            if 0 <= target < len(ITEMS) and target != start:
                self.show_value(target)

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
            # Inside the popup the user has the keyboard in: its controls are what a user came
            # for, most of all the switch and the position box.
            acts += [("esc", 5), ("key", 10), ("tab", 10 if self.active == SWITCH else 5)]
            if self.inside.get(self.active) in ("switch", "box"):
                acts.append(("arrow", 30))
            if self.inside.get(self.active) == "box":
                acts.append(("type", 20))
            if self.active == SWITCH and self.pinned[SWITCH]:
                acts += [("switch_click", 8), ("box_list", 5)]
            if self.active == SWITCH:
                # A user in the switch's popup stays a while: several steps in a row.
                inside = ("key", "tab", "arrow", "type", "switch_click", "box_list")
                acts = [(a, w * 3 if a in inside else w) for a, w in acts]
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
            key = rng.choice(["o", "o", "s"])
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
        if kind == "key":
            # Space types into the position box: there only Return is pressed.
            keys = ["Return"] if self.inside.get(self.active) == "box" else ["space", "Return"]
            return {"do": "key", "key": rng.choice(keys)}
        if kind == "tab":
            return {"do": "tab", "back": rng.random() < 0.3}
        if kind == "arrow":
            return {"do": "arrow", "key": rng.choice(["Up", "Down", "Up", "Down", "Home", "End"])}
        if kind == "type":
            return {"do": "type", "text": rng.choice(TYPED), "confirm": rng.random() < 0.6}
        if kind in ("switch_click", "box_list"):
            # Only what no other window covers, as a user clicks only what they see.
            point = self.switch_point()
            if not point or self.covered(point, SWITCH) or self.covered((point[0] + 200, point[1] + 60), SWITCH):
                return {"do": "wait", "seconds": 0.1}
            if kind == "switch_click":
                return {"do": "switch_click", "button": rng.choice([1, 1, 1, 2, 3])}
            return {"do": "box_list", "item": rng.randrange(len(ITEMS))}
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
            self.open_menu(a["menu"])
            run("xdotool", "key", *(["Down"] * a["entry"]), "Return")
            if self.pinned[title] and self.shown[title]:
                self.close(title)
            else:
                self.open_pinned(title)
        elif kind in ("help", "tech"):
            self.park()
            self.activate_main()
            self.open_menu("h")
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
                self.close("Technical Support", keyboard_back=True)
            elif self.active == "Help":
                self.close("Help")
                self.open_pinned(FIRST)
            elif self.active in POPUPS:
                self.press_control(self.active, "Return")
        elif kind == "key":
            run("xdotool", "key", a["key"])
            self.press_control(self.active, a["key"])
        elif kind == "tab":
            run("xdotool", "key", "shift+Tab" if a["back"] else "Tab")
            order = cycle(self.active)
            here = order.index(self.inside.get(self.active, order[0]))
            self.inside[self.active] = order[(here + (-1 if a["back"] else 1)) % len(order)]
        elif kind == "arrow":
            run("xdotool", "key", a["key"])
            self.arrow(self.active, a["key"])
        elif kind == "type":
            run("xdotool", "key", "ctrl+a")
            run("xdotool", "type", "--delay", "30", a["text"])
            self.box_text, self.box_index = completed(a["text"]), -1
            if a["confirm"]:
                # What was typed is in the box before Return takes it.
                self.check()
                run("xdotool", "key", "Return")
                self.press_control(self.active, "Return")
        elif kind == "switch_click":
            self.click_in_popup(SWITCH, (SWITCH_AT[0] + 20, SWITCH_AT[1] + 20), a["button"])
            # The press takes the keyboard from the position box, which takes a text that names an
            # item, before the switch steps.
            if self.in_box() and self.box_index < 0 and item_named(self.box_text) >= 0:
                self.show_value(item_named(self.box_text))
            self.show_value(0 if self.value == 3 else self.value + 1)
            self.inside[SWITCH] = "switch"
            self.leave_popup()
        elif kind == "box_list":
            self.choose_from_list(a["item"])
        elif kind == "wm_close":
            w = self.x.window(a["window"])
            if w is not None:
                run("wmctrl", "-i", "-c", hex(w.id))
            # A window that goes with the keyboard gives it to the main window.
            self.close(a["window"], keyboard_back=self.active == a["window"])
        elif kind == "shade":
            w = self.x.window(a["popup"])
            if w is None:
                return
            # A manager that does not offer it for the window is asked all the same (some do it
            # though they draw no button), and its answer is read once it has handled the request.
            run("wmctrl", "-i", "-r", hex(w.id), "-b", "add,shaded")
            if not self.x.offers(a["popup"], "SHADE"):
                self.x.caught_up()
                self.x.refresh()
                st = self.x.state(a["popup"]) or {}
                if st.get("on") and "_NET_WM_STATE_SHADED" not in st.get("net", []):
                    self.notes.append("the manager does not roll a popup up")
                    self.not_offered.append("shade")
                    return
            self.wait(lambda: not (self.x.state(a["popup"]) or {}).get("on"), 60,
                      "a popup the manager rolled up stayed on the screen", kind="shade")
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
            if not self.x.offers(a["popup"], "MINIMIZE"):
                self.x.caught_up()
                self.x.refresh()
                if (self.x.state(a["popup"]) or {}).get("wm_state") == 1 and (self.x.state(a["popup"]) or {}).get("on"):
                    self.notes.append("the manager does not minimise a popup")
                    self.not_offered.append("minimise_popup")
                    return
            # The program withdraws the popup either way, having heard whether the main window
            # went with it.
            self.wait(lambda: (self.x.state(a["popup"]) or {"wm_state": 0})["wm_state"] == 0, 60,
                      "a popup the manager minimised was not withdrawn", kind="minimise_popup")
            if (self.x.state("Setup") or {}).get("wm_state") == 3:
                # Some managers minimise the main window with a window that belongs to it: then
                # restoring the main window brings everything back as it was.
                self.notes.append("the manager minimised the main window with a popup")
                main = self.x.window("Setup")
                run("wmctrl", "-i", "-a", hex(main.id))
                # The keyboard stays with the restored main window, unless the pointer rests on a
                # circle: its popup may then close as its window goes and open again as the
                # pointer finds the circle, taking the keyboard as a hover does.
                self.active = None if self.under[0] == "circle" else "Setup"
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

    def click_in_popup(self, title, at, button=1):
        """The pointer goes from where it rests into the popup, and clicks there."""
        self.leave()
        self.under = ("popup", title)
        x, y = self.x.state(title)["rect"][:2]
        run("xdotool", "mousemove", str(x + at[0]), str(y + at[1]))
        time.sleep(0.15)
        run("xdotool", "click", str(button))

    def leave_popup(self):
        """Back to the main window's background, as after a click on a popup's button."""
        self.under = ("away",)
        x, y = self.to_screen(AWAY)
        run("xdotool", "mousemove", str(x), str(y))

    def choose_from_list(self, item):
        """The position box's list opened by a click on its arrow, and an item clicked."""
        self.check()
        self.reader.position()
        if self.reader.box is None:
            raise Difference("controls", "the position box is not in the accessibility tree")
        bx, by, bw, bh = self.reader.box_rect()
        x, y = self.x.state(SWITCH)["rect"][:2]
        self.click_in_popup(SWITCH, (bx + bw - 8 - x, by + bh // 2 - y))
        items = self.wait(lambda: len(self.reader.list_items()) == len(ITEMS) and self.reader.list_items(), 30,
                          "the position box's list did not open", "controls")
        rects = dict(items)
        if ITEMS[item] not in rects:
            raise Difference("controls", "the list shows %s" % [n for n, _ in items])
        ix, iy, iw, ih = rects[ITEMS[item]]
        run("xdotool", "mousemove", str(ix + iw // 2), str(iy + ih // 2))
        time.sleep(0.15)
        run("xdotool", "click", "1")
        self.show_value(item)
        self.inside[SWITCH] = "box"
        self.leave_popup()

    def switch_point(self):
        """The middle of the switch picture on the screen, while its popup is there."""
        st = self.x.state(SWITCH)
        if not st or not st["on"]:
            return None
        return (st["rect"][0] + SWITCH_AT[0] + 20, st["rect"][1] + SWITCH_AT[1] + 20)

    def switch_pixels(self):
        """The switches as the picture shows them: "1" where a knob is at the "ON" end."""
        st = self.x.state(SWITCH)
        x, y = st["rect"][0] + SWITCH_AT[0], st["rect"][1] + SWITCH_AT[1]
        points = []
        for row in KNOB_ROWS:
            points += [str(x + KNOB_ON), str(y + row), str(x + KNOB_OFF), str(y + row)]
        out = subprocess.run([self.args.probe, "pixels"] + points, capture_output=True, text=True).stdout.split("\n")
        white = [all(int(c) > 200 for c in line.split()) for line in out if line.strip()]
        if len(white) != 4:
            return None
        return "".join("1" if white[2 * i] and not white[2 * i + 1] else "0" if white[2 * i + 1] and not white[2 * i] else "?"
                       for i in range(2))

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
        self.inside[title] = button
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
        if not self.x.offers("Setup", "MINIMIZE"):
            self.notes.append("the manager offers no minimising of the main window")
            self.not_offered.append("minimise")
            return
        run("xdotool", "windowminimize", str(main.id))
        self.wait(lambda: (self.x.state("Setup") or {}).get("wm_state") == 3, 60,
                  "the manager offers to minimise the main window but left it on the screen", kind="minimise")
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
        # The keyboard itself (the X input focus, which the manager's word follows or not): on the
        # window the model expects, and never on no window of the program's at all.
        focus = self.x.focus_owner()
        if self.active is not None and self.active in states and focus != self.active:
            found.append(("keyboard", "the input focus is on %s, not on %s" % (focus, self.active)))
        elif self.active is None and (focus is None or focus == "other" or not (states.get(focus) or {}).get("on")):
            found.append(("keyboard", "the input focus is on %s, no window of the program's on the screen" % focus))
        if self.shown[SWITCH] and states[SWITCH] and states[SWITCH]["on"]:
            got = self.reader.position()
            want = (self.value, ITEMS[self.value], self.box_text)
            if got is None:
                found.append(("controls", "the switch and the position box are not in the accessibility tree"))
            elif (got[0], got[1].split(", ")[-1] if ", " in got[1] else "", got[2]) != want:
                found.append(("controls", "the switch reads %d (%r) and the box %r, not %d and %r" %
                              (got[0], got[1], got[2], self.value, self.box_text)))
        if self.active in POPUPS and self.shown[self.active] and self.active in self.inside:
            f = self.reader.focused(self.active)
            control = self.inside[self.active]
            wanted = {"switch": [("spin button", "DIP switch"), ("panel", SWITCH)],
                      "box": [("combo box", "Board position"), ("text", "Board position")],
                      "text": [("text", self.active)]}.get(control, [("push button", control)])
            if f not in wanted:
                found.append(("focus", "the keyboard is on %s in %s, not on the %s" % (f, self.active, control)))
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
        # The switch picture shows the switches the model holds (once nothing covers it).
        if self.shown[SWITCH] and self.switch_point() and not self.covered(self.switch_point(), SWITCH):
            want = format(self.value, "02b")
            deadline = time.monotonic() + 20
            while self.switch_pixels() != want:
                if time.monotonic() > deadline:
                    raise Difference("pixels", "the switch picture shows %s, not %s" % (self.switch_pixels(), want))
                time.sleep(0.1)
                self.x.refresh()

    def in_box(self):
        return self.shown[SWITCH] and self.active == SWITCH and self.inside.get(SWITCH) == "box"

    def do(self, a):
        self.log.append(a)
        # The program's own output (setup.log) is interleaved with the actions, numbered as replayed.
        self.stderr.write("--- action %d: %s\n" % (len(self.log) - 1, json.dumps(a)))
        self.stderr.flush()
        was_in_box = self.in_box()
        self.perform(a)
        # The keyboard left the position box (by Tab, or with its window): the box took a text
        # that names an item.
        if was_in_box and not self.in_box() and self.box_index < 0 and item_named(self.box_text) >= 0:
            self.show_value(item_named(self.box_text))
        self.check()

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(30)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        if getattr(self, "buses", None):
            stop_accessibility_bus(*self.buses)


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
    result["kinds"] = {}
    for a in s.log:
        result["kinds"][a["do"]] = result["kinds"].get(a["do"], 0) + 1
    result["notes"] = s.notes
    result["not_offered"] = s.not_offered
    print(json.dumps(result))
    sys.exit(1 if result["difference"] else 0)


if __name__ == "__main__":
    main()
