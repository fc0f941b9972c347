#!/usr/bin/python3
"""Reads the program as a screen reader does, through the AT-SPI accessibility bus.

  atspi_probe.py photo            role and name of the photograph
  atspi_probe.py circles          one line per circle on the photograph: name, role, actions, description
  atspi_probe.py windows          one line per window of the program: role, name
  atspi_probe.py press NAME       does the one action of the circle NAME
  atspi_probe.py state NAME       "checked" or "unchecked", and the circle's description
  atspi_probe.py focused          role and name of what has the keyboard focus
  atspi_probe.py position         the DIP switch's value, its text, and the position box's text
  atspi_probe.py listen SECONDS   prints "listening" once the program knows of the listener, then the
                                  name of each object that gains the focus, for SECONDS
  atspi_probe.py nameless         one line per object under a shown window that has no name, or
                                  whose role is unknown: its path of roles and names, its role

Fields are separated by tabs. Exits 1 when the program or the object is not found.
"""
import sys

import pyatspi
from gi.repository import GLib

PROGRAM = "HX-OCTSER Setup"  # the name people hear, as the program names itself


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            return app
    sys.exit("the program is not on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def photo():
    for node in walk(program()):
        if node.getRole() == pyatspi.ROLE_IMAGE and node.name.startswith("Photograph"):
            return node
    sys.exit("no photograph in the tree")


def circles():
    board = photo()
    return [board.getChildAtIndex(i) for i in range(board.childCount)]


def circle(name):
    for node in circles():
        if node.name == name:
            return node
    sys.exit(f"no circle named {name!r}")


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "photo":
        node = photo()
        print(f"{node.getRoleName()}\t{node.name}")
    elif command == "circles":
        for node in circles():
            print(f"{node.name}\t{node.getRoleName()}\t{','.join(actions(node))}\t{node.description}")
    elif command == "windows":
        app = program()
        for i in range(app.childCount):
            node = app.getChildAtIndex(i)
            if node is not None and node.getState().contains(pyatspi.STATE_SHOWING):
                print(f"{node.getRoleName()}\t{node.name}")
    elif command == "press":
        node = circle(argv[2])
        names = [n.lower() for n in actions(node)]
        if "press" not in names:
            sys.exit(f"the circle {argv[2]!r} has no press action")
        node.queryAction().doAction(names.index("press"))
    elif command == "state":
        node = circle(argv[2])
        checked = node.getState().contains(pyatspi.STATE_CHECKED)
        print(f"{'checked' if checked else 'unchecked'}\t{node.description}")
    elif command == "position":
        switch = box = None
        for node in walk(program()):
            if node.getRole() == pyatspi.ROLE_SPIN_BUTTON and node.name == "DIP switch":
                switch = node
            elif node.getRole() == pyatspi.ROLE_COMBO_BOX and node.name == "Board position":
                box = node
        if switch is None or box is None:
            return 1
        text = switch.queryText()
        words = text.getText(0, text.characterCount)
        shown = ""
        for node in walk(box):
            if node.getRole() == pyatspi.ROLE_TEXT:
                edit = node.queryText()
                shown = edit.getText(0, edit.characterCount)
        print(f"{int(switch.queryValue().currentValue)}\t{words}\t{shown}")
    elif command == "focused":
        for node in walk(program()):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print(f"{node.getRoleName()}\t{node.name}")
                return 0
        return 1
    elif command == "dialog":
        # A window as a screen reader meets it when it opens: its description, then what stands
        # in it, in the order of the tree (role and name, one a line).
        app = program()
        for i in range(app.childCount):
            top = app.getChildAtIndex(i)
            if top is None or top.name != argv[2]:
                continue
            print(top.description.replace("\n", " "))
            for k in range(top.childCount):
                area = top.getChildAtIndex(k)
                for j in range(area.childCount if area is not None else 0):
                    node = area.getChildAtIndex(j)
                    if node is not None:
                        grandchildren = [node.getChildAtIndex(g) for g in range(node.childCount)]
                        unknown = [g for g in grandchildren if g is not None and g.getRoleName() == "unknown"]
                        print(f"{node.getRoleName()}\t{node.name}" + ("\tunknown child" if unknown else ""))
            return 0
        return 1
    elif command == "nameless":
        def visit(node, path):
            if node is None:
                return
            here = f"{path}/{node.getRoleName()}:{node.name}"
            if not node.name or node.getRole() == pyatspi.ROLE_UNKNOWN:
                print(f"{here}\t{node.getRoleName()}")
            for k in range(node.childCount):
                visit(node.getChildAtIndex(k), here)

        app = program()
        for i in range(app.childCount):
            top = app.getChildAtIndex(i)
            if top is not None and top.getState().contains(pyatspi.STATE_SHOWING):
                visit(top, "")
    elif command == "listen":
        def heard(event):
            if event.detail1 == 1:
                print(event.source.name, flush=True)

        pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
        # The registry tells the program of the new listener before it answers the registration;
        # a call to the program after that reaches it after the news, which it then has.
        program().childCount
        print("listening", flush=True)
        GLib.timeout_add(int(float(argv[2]) * 1000), pyatspi.Registry.stop)
        pyatspi.Registry.start()
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
