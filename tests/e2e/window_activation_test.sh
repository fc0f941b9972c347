# A window that is shown is the active one, also when it is shown again, and it starts with the
# keyboard on the first control of its tab order: Return in the help window that just opened starts
# the tour, Return in Technical Support closes it.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

start_setup
wait_setup_window
wait_for 30 window_titled "Help" || fail "the help window did not open by itself"
help=$(window_titled "Help")
wait_for 30 is_active "$help" || fail "the help window that opened by itself is not the active window"
xdotool key Return
wait_for 30 window_titled "Dip Switches" || fail "Return in the help window did not start the tour"
wait_for 30 no_window_titled "Help" || fail "Return in the help window left it open"
wmctrl -i -c "$(window_titled "Dip Switches")"
wait_for 30 no_window_titled "Dip Switches" || fail "the DIP-switch popup did not close"

# show_active KEY TITLE WHEN: shows a window through the Help menu and waits until it is active;
# sets SHOWN.
show_active() {
  choose_menu_entry h "$1"
  wait_for 30 window_titled "$2" || fail "$3: the Help menu showed no \"$2\" window"
  SHOWN=$(window_titled "$2")
  wait_for 30 is_active "$SHOWN" || fail "$3: \"$2\" shown again is not the active window"
}

for round in 1 2 3; do
  show_active t "Technical Support" "round $round"
  support=$SHOWN
  xdotool key Return
  wait_for 30 no_window_titled "Technical Support" || fail "round $round: Return did not close Technical Support"

  show_active o "Help" "round $round"
  xdotool key Return
  wait_for 30 window_titled "Dip Switches" || fail "round $round: Return in the help window did not start the tour"
  wait_for 30 is_active "$(window_titled "Dip Switches")" || fail "round $round: the tour's popup is not the active window"
  xdotool key Escape
  wait_for 30 no_window_titled "Dip Switches" || fail "round $round: Esc did not close the tour's popup"
done

# A request to activate a window of the program's that the manager never grants (here, one that is
# hidden) does not take the keyboard from where the X server has it: the program's own requests go
# to the root window the same way, and a popup that closes before the manager answers is such a
# window.
wait_for 30 is_active "$SETUP_WINDOW" || fail "the main window did not take the keyboard back from the tour's popup"
ask_activation "$support"
xdotool key --clearmodifiers alt+h
wait_for 30 menu_open || fail "a request to activate the hidden Technical Support window took the keys from the main window"
xdotool key Escape

close_setup
echo "PASS: shown and shown again, help, support and the tour's popup were active, with the keyboard on their first control; a request never granted left it in place"
