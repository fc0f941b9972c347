# The board as a screen reader and a keyboard-only user meet it: the five circles are named
# toggles on the named photograph with a press action that opens their popups; Tab reaches a
# circle, an arrow key moves to the next one (announced as it gains the focus), Return opens and
# pins its popup, Next moves the tour on, and Escape closes the popup with the focus on its circle.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

# focused_is NAME: the keyboard focus is on the circle NAME.
focused_is() { [[ "$(atspi focused)" == $'check box\t'"$1" ]]; }

start_accessibility_bus
start_on_the_photo
wait_for 30 atspi photo || { cat "$E2E_WORKDIR/setup.log"; fail "the program did not appear on the accessibility bus"; }

[[ "$(atspi photo)" == $'image\tPhotograph of the HX-OCTSER card' ]] || fail "the photograph reads as: $(atspi photo)"
circles=$(atspi circles)
echo "$circles"
names=$(cut -f1 <<<"$circles" | tr '\n' '|')
[[ "$names" == "PCI/104 Connector|PC/104 Connector|Header 1|Header 2|Dip Switches|" ]] || fail "the circles read as: $names"
while IFS=$'\t' read -r name role acts description; do
  [[ "$role" == "check box" || "$role" == "toggle button" ]] || fail "$name is a $role, not a toggle"
  [[ "${acts,,}" == "press" ]] || fail "$name offers the actions \"$acts\", not press"
  [[ "$description" == "option" || "$description" == "setting" ]] || fail "$name is described as \"$description\""
done <<<"$circles"
atspi windows | grep -qx $'frame\tSetup' || fail "the main window reads as: $(atspi windows)"

# The press action opens the popup pinned; pressing again closes it.
atspi press "Header 2"
wait_for 30 window_titled "Header 2" || fail "pressing the Header 2 circle opened no popup"
[[ "$(atspi state "Header 2")" == $'checked\toption, pinned' ]] || fail "the pressed circle reads as: $(atspi state "Header 2")"
atspi windows | grep -qx $'dialog\tHeader 2' || fail "the popup reads as: $(atspi windows)"
# The popup is described by its explanation, which a screen reader says as it opens, and what
# stands in it comes in its order on the screen, each thing named: the text first, then the
# buttons, then the status bar (no nameless or unknown object among them).
expected=$'This is the connector for Ports E through H on the board. For more information please see the manual.\ntext\tHeader 2\npush button\tPrevious\npush button\tNext\npush button\tDone\nstatus bar\tHeader 2'
[[ "$(atspi dialog "Header 2")" == "$expected" ]] || fail "the popup reads, as it opens, as: $(atspi dialog "Header 2")"
atspi press "Header 2"
wait_for 30 no_window_titled "Header 2" || fail "pressing the pinned Header 2 circle left its popup open"

# With the richest popup (a scrolling text, the switch picture, an editable combo box), the help
# and support windows open, nothing a screen reader can reach is nameless or of an unknown role:
# not the menus, not the parts the toolkit builds into a text (its viewport and scroll bars).
atspi press "Dip Switches"
wait_for 30 window_titled "Dip Switches" || fail "pressing the Dip Switches circle opened no popup"
for entry in "o:Help" "t:Technical Support"; do
  choose_menu_entry h "${entry%%:*}"
  wait_for 30 window_titled "${entry#*:}" || fail "the Help menu showed no \"${entry#*:}\" window"
done
nameless=$(atspi nameless)
[[ -z "$nameless" ]] || fail "objects without a name or role: $nameless"
for title in "Technical Support" "Help"; do wmctrl -i -c "$(window_titled "$title")"; done
atspi press "Dip Switches"
wait_for 30 no_window_titled "Dip Switches" || fail "pressing the pinned Dip Switches circle left its popup open"

# The keyboard alone, from the main window.
xdotool windowactivate --sync "$SETUP_WINDOW"
/usr/bin/python3 "$ATSPI_PROBE" listen 30 >"$E2E_WORKDIR/heard" &
listener=$!
wait_for 30 grep -qx listening "$E2E_WORKDIR/heard" || fail "the focus listener did not register"
xdotool key Tab
wait_for 10 focused_is "Dip Switches" || fail "Tab gave the focus to: $(atspi focused)"
xdotool key Right
wait_for 10 focused_is "PCI/104 Connector" || fail "Right gave the focus to: $(atspi focused)"
wait_for 10 grep -qx "PCI/104 Connector" "$E2E_WORKDIR/heard" || fail "no focus event for the PCI/104 circle; heard: $(cat "$E2E_WORKDIR/heard")"
kill "$listener" 2>/dev/null || true

xdotool key Return
wait_for 30 window_titled "PCI/104 Connector" || fail "Return on the PCI/104 circle opened no popup"
popup=$(window_titled "PCI/104 Connector")
active_is() { [[ "$(xdotool getactivewindow)" == "$1" ]]; }
wait_for 10 active_is "$popup" || fail "the popup opened by Return does not have the keyboard"
[[ "$(atspi state "PCI/104 Connector")" == checked* ]] || fail "the popup opened by Return is not pinned"
# The keyboard starts on the popup's text: Return there presses nothing. Tab to Previous, Tab to
# Next, which moves the tour on to the PC/104 popup; Escape there comes back to that circle.
xdotool key Return
settled
no_window_titled "Header 2" || fail "Return on the popup's text pressed Previous"
window_titled "PCI/104 Connector" >/dev/null || fail "Return on the popup's text closed it"
xdotool key Tab Tab Return
wait_for 30 window_titled "PC/104 Connector" || fail "Next in the PCI/104 popup opened no PC/104 popup"
wait_for 30 no_window_titled "PCI/104 Connector" || fail "Next left the PCI/104 popup open"
wait_for 10 active_is "$(window_titled "PC/104 Connector")" || fail "the PC/104 popup does not have the keyboard"
xdotool key Escape
wait_for 30 no_window_titled "PC/104 Connector" || fail "Escape left the popup open"
wait_for 10 focused_is "PC/104 Connector" || fail "after Escape the focus is on: $(atspi focused)"

close_setup
echo "PASS: circles, photograph and popups read through AT-SPI; Tab, Right, Return and Escape drive the board"
