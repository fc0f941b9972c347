# A popup that the window manager rolls up to its title bar (shades) is taken as closed, as a
# minimised one is: its circle and its menu entry bring it back, unrolled, where it was.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

withdrawn() { ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q -E 'Iconic|Normal'; }
is_shaded() { [[ "$(net_wm_state "$1")" == *_NET_WM_STATE_SHADED* ]]; }

# shade_popup TITLE: shades the popup; false when the manager does not shade such windows (asked as
# minimise asks).
shade_popup() {
  local popup
  popup=$(window_titled "$1")
  wmctrl -i -r "$popup" -b add,shaded
  if ! offers "$popup" SHADE; then
    manager_caught_up
    if ! is_shaded "$popup" && ! withdrawn "$popup"; then
      echo "note: $E2E_WM does not shade \"$1\""
      return 1
    fi
  fi
  wait_for 60 withdrawn "$popup" || fail "the shaded \"$1\" was not closed"
}

expect_back() {
  wait_for 30 window_titled "$1" || fail "$2 did not bring back the shaded \"$1\""
  local popup
  popup=$(window_titled "$1")
  wait_for 10 is_on_screen "$popup" || fail "\"$1\" came back off the screen"
  ! is_shaded "$popup" || fail "\"$1\" came back shaded"
  client_geometry "$popup"
  [[ "$X $Y $WIDTH $HEIGHT" == "$3" ]] || fail "\"$1\" came back at $X $Y $WIDTH $HEIGHT, not at $3"
}

start_on_the_photo

# Through its circle: pinned by a click, shaded, then the mouse comes back onto the circle.
move_to_photo 304 52
wait_for 30 window_titled "PCI/104 Connector" || fail "moving onto the PCI/104 circle opened no popup"
xdotool click 1
client_geometry "$(window_titled "PCI/104 Connector")"
place="$X $Y $WIDTH $HEIGHT"
xdotool mousemove 1200 1000
if shade_popup "PCI/104 Connector"; then
  move_to_photo 304 52
  expect_back "PCI/104 Connector" "the circle" "$place"
  xdotool click 1
  xdotool mousemove 1200 1000
  # And through its menu entry, which the close unchecked: choosing it opens and pins it again.
  shade_popup "PCI/104 Connector"
  choose_menu_entry o Return
  expect_back "PCI/104 Connector" "the Options entry" "$place"
  xdotool mousemove 1200 1000
  settled
  window_titled "PCI/104 Connector" >/dev/null || fail "the popup brought back by its entry was not pinned"
else
  close_setup
  echo "SKIP: $E2E_WM does not roll popups up; nothing was checked"
  exit 77
fi

close_setup
echo "PASS: a shaded popup came back unrolled and in place through its circle and its menu entry"
