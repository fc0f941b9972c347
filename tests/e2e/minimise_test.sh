# A window that the user minimised comes back when it is shown again: a popup through its circle,
# its menu entry and the tour's Next, the help window through the Help menu.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

# withdrawn WINDOW: the program has taken the window off the screen (not merely minimised).
withdrawn() { ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q -E 'Iconic|Normal'; }

# minimise_popup TITLE: minimises the popup of that title; a popup has no way back from the task
# bar, so the program takes a minimise as closing it. False when the window manager does not
# minimise such windows on their own: some refuse (they draw no minimise button on them), some
# minimise the main window with them, as the popup belongs to it; then restoring the main window
# must bring the popup back with it.
minimise_popup() {
  local popup
  popup=$(window_titled "$1")
  if ! minimise "$popup"; then
    echo "note: $E2E_WM does not minimise \"$1\""
    return 1
  fi
  # The program withdraws the popup either way, having heard whether the main window went too.
  wait_for 60 withdrawn "$popup" || fail "the minimised \"$1\" was not withdrawn"
  if is_off_screen "$SETUP_WINDOW"; then
    echo "note: $E2E_WM minimised the main window with \"$1\""
    wmctrl -i -a "$SETUP_WINDOW"
    wait_for 60 is_on_screen "$SETUP_WINDOW" || fail "the main window did not come back"
    wait_for 60 window_titled "$1" || fail "\"$1\" did not come back with the main window"
    checked=$((checked + 1))
    return 1
  fi
  checked=$((checked + 1))
}
checked=0 # how many of the paths below the manager let the test walk

start_on_the_photo

# Through its circle: pinned by a click, minimised, then the mouse comes back onto the circle.
move_to_photo 304 52
wait_for 30 window_titled "PCI/104 Connector" || fail "moving onto the PCI/104 circle opened no popup"
xdotool click 1
xdotool mousemove 1200 1000
if minimise_popup "PCI/104 Connector"; then
  move_to_photo 304 52
  wait_for 30 window_titled "PCI/104 Connector" || fail "the circle did not bring back the minimised popup"
  xdotool mousemove 1200 1000
  wait_for 30 no_window_titled "PCI/104 Connector" || fail "the popup that came back was left pinned"
else
  wmctrl -i -c "$(window_titled "PCI/104 Connector")"
fi

# Through its menu entry.
choose_menu_entry o Return
wait_for 30 window_titled "PCI/104 Connector" || fail "the Options entry opened no popup"
if minimise_popup "PCI/104 Connector"; then
  choose_menu_entry o Return
  wait_for 30 window_titled "PCI/104 Connector" || fail "the Options entry did not bring back the minimised popup"
  # It came back as it was: above the main window, even when the main window is active.
  xdotool windowactivate --sync "$SETUP_WINDOW"
  settled
  [[ "$(topmost_window_of_setup)" == "$(window_titled "PCI/104 Connector")" ]] ||
    fail "the popup that came back is no longer kept above the main window"
fi

# Through the tour: Next from PCI/104 Connector goes to PC/104 Connector, which was minimised.
choose_menu_entry o Down Return
wait_for 30 window_titled "PC/104 Connector" || fail "the second Options entry opened no popup"
if minimise_popup "PC/104 Connector"; then
  client_geometry "$(window_titled "PCI/104 Connector")"
  click_in "$(window_titled "PCI/104 Connector")" $(((WIDTH - 58) / 2 + 29)) $((HEIGHT - 44 + 12))
  wait_for 30 window_titled "PC/104 Connector" || fail "Next did not bring back the minimised popup"
fi

# The help window through the Help menu.
choose_menu_entry h o
wait_for 30 window_titled "Help" || fail "the Help menu showed no help window"
help=$(window_titled "Help")
# A window that belongs to the main window may not be minimised on its own (some managers minimise
# the main window with it, some refuse): what the manager minimised comes back through the menu.
if minimise "$help"; then
  if is_on_screen "$SETUP_WINDOW"; then
    choose_menu_entry h o
    wait_for 30 is_on_screen "$help" || fail "the Help menu did not bring back the minimised help window"
    checked=$((checked + 1))
  else
    echo "note: $E2E_WM minimised the main window with the help window"
  fi
else
  echo "note: $E2E_WM does not minimise the help window on its own"
fi

close_setup
if ((checked == 0)); then
  echo "SKIP: $E2E_WM minimises none of the program's windows on its own; nothing was checked"
  exit 77
fi
echo "PASS: minimised popups came back through their circle, menu entry and Next; the help window through the Help menu"
