# The example board program on a fake PCI tree: the cards window lists the maker's cards in
# address order, the title follows whether one was found, the File entry shows the window again,
# and calibration runs from the red circle's popup, or ends in the failure box without a card.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/e2e-lib.sh"

source "$(dirname "$0")/pci_tree.sh"

cards="$E2E_WORKDIR/cards"
pci_function "$cards" 0000:00:02.0 0x8086 0x1234 1 0
pci_function "$cards" 0000:04:00.0 0x6A3E 0x0004 1 10
pci_function "$cards" 0000:03:00.0 0x6A3E 0x0008 2 11
pci_function "$cards" 0000:05:00.0 0x6A3E 0x0099 1 5 # the maker's, but this program cannot name it
empty="$E2E_WORKDIR/empty"
mkdir -p "$empty"

# memo_text WINDOW: the text of the window's memo, copied to the clipboard from the keyboard.
memo_text() {
  client_geometry "$1"
  xdotool mousemove $((X + 60)) $((Y + 40)) click 1
  xdotool key ctrl+a ctrl+c
  program_caught_up
  xclip -o -selection clipboard
}

# start_demo TREE TITLE: starts the program on that tree and waits for its main window to show
# the title line in its caption; closes the help window.
start_demo() {
  start_setup --pci-devices "$1"
  wait_for 60 window_titled "Setup - $2" || { cat "$E2E_WORKDIR/setup.log"; fail "no main window titled \"$2\""; }
  SETUP_WINDOW=$(window_titled "Setup - $2")
  dismiss_help
}

# open_calibration: opens the A/D circle's popup from the Calibration menu; sets POPUP.
open_calibration() {
  # The pointer off the photograph first: resting on the red circle (where a click into the cards
  # window may leave it), it opens the popup by itself, and the popup takes the keyboard.
  xdotool mousemove 1200 1000
  wait_for 30 no_window_titled "A/D Calibration" || fail "the A/D popup stayed open with the pointer away"
  choose_menu_entry c Return
  wait_for 30 window_titled "A/D Calibration" || fail "the Calibration menu opened no popup"
  POPUP=$(window_titled "A/D Calibration")
  client_geometry "$POPUP"
  START_X=$((X + 45)) START_Y=$((Y + 150)) # the Start/Stop button under the result list
}
list_hash() { "$SCREEN_PROBE" region-hash $((X + 10)) $((Y + 10)) 290 120; }
list_differs_from() { [[ $(list_hash) != "$1" ]]; }
press_start() { xdotool mousemove "$START_X" "$START_Y" click 1; }

# --- two cards of the maker's, one of another vendor and one this program cannot name
start_demo "$cards" "HX-OCTSER Series Setup Program"
wait_for 30 window_titled "HX-OCTSER Cards installed" || fail "the cards window did not open"
# The window manager places the cards window, clear of the main window's menu bar and its File entry.
client_geometry "$SETUP_WINDOW"
menu_bar_bottom=$((Y + 20))
outer_geometry "$(window_titled "HX-OCTSER Cards installed")"
(( OY >= menu_bar_bottom )) || fail "the cards window opened at $OX,$OY over the menu bar (which ends below $menu_bar_bottom)"
expected=$'HX-OCTSER, revision 2, interrupt line 11\nHX-QUADSER, revision 1, interrupt line 10'
text=$(memo_text "$(window_titled "HX-OCTSER Cards installed")")
[[ "$text" == "$expected" ]] || fail "the cards window lists: $text"

xdotool key Escape
wait_for 30 no_window_titled "HX-OCTSER Cards installed" || fail "Esc did not close the cards window"
choose_menu_entry f Return # "Display HX-OCTSER Cards Installed" is the first entry of File
wait_for 30 window_titled "HX-OCTSER Cards installed" || fail "the File entry did not show the cards window"
text=$(memo_text "$(window_titled "HX-OCTSER Cards installed")")
[[ "$text" == "$expected" ]] || fail "shown again, the cards window lists: $text"
xdotool key Escape

open_calibration
before=$(list_hash)
press_start
wait_for 30 list_differs_from "$before" || fail "Start wrote no results"
# The readings change from pass to pass while calibration runs, and stop changing after Stop.
first=$(list_hash)
wait_for 30 list_differs_from "$first" || fail "the passes did not go on"
no_window_titled "Total A/D failure" || fail "a card is listed, yet the failure box opened"
press_start
settled # Stop is taken, and what the last pass wrote is painted
stopped=$(list_hash)
# Five ticks of the program's 100 ms pass timer: a slow machine can hide a pass that goes on, never
# show one that does not.
sleep 0.5
[[ $(list_hash) == "$stopped" ]] || fail "Stop did not end the passes"

close_setup

# --- no card: the title says so, and calibration ends in the failure box
start_demo "$empty" "No HX-OCTSER Series Card Found"
text=$(memo_text "$(window_titled "HX-OCTSER Cards installed")")
[[ "$text" == "No Card Found In Registry" ]] || fail "without cards the window lists: $text"
xdotool key Escape

open_calibration
press_start
wait_for 30 window_titled "Total A/D failure" || fail "every channel failed, yet no failure box opened"
xdotool key alt+r # Retry: the box closes and the next pass brings it back
wait_for 30 window_titled "Total A/D failure" || fail "Retry did not run another pass"
xdotool key Return # Cancel is the default button
wait_for 30 no_window_titled "Total A/D failure" || fail "Cancel did not close the failure box"
settled
sleep 0.5 # five ticks of the pass timer, as above
no_window_titled "Total A/D failure" || fail "calibration went on after Cancel"

close_setup
echo "PASS: cards listed in address order, title follows the listing, calibration runs and fails as it should"
