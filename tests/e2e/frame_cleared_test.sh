# A manager letting go of a closed window may clear its frame extents while its WM_STATE still says
# that it holds the window, and a slow one may take longer than the program waits before it shows
# the window again. Left that way (WM_STATE Normal, no frame) on the closed popup, the popup chosen
# again comes back at its place and size, not placed and sized as if it had no frame.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

withdrawn() { ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q -E 'Iconic|Normal'; }

# half_withdrawn_then_return WINDOW: what such a manager leaves on the window, in that order, and
# then Return in the open menu, all in one go: the program reads the changes and the key together,
# so that it handles the key before it has had its look at the changes.
half_withdrawn_then_return() {
  /usr/bin/python3 - "$1" <<'EOF2'
import sys
from Xlib import display, X, XK, Xatom
from Xlib.ext import xtest
d = display.Display()
w = d.create_resource_object("window", int(sys.argv[1]))
state = d.intern_atom("WM_STATE")
w.change_property(state, state, 32, [1, 0])
w.change_property(d.intern_atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32, [0, 0, 0, 0])
key = d.keysym_to_keycode(XK.string_to_keysym("Return"))
xtest.fake_input(d, X.KeyPress, key)
xtest.fake_input(d, X.KeyRelease, key)
d.sync()
EOF2
}

start_on_the_photo
popup=
for round in 1 2 3; do
  if [[ $round -eq 1 ]]; then
    open_options_popup
  else
    open_menu o
    half_withdrawn_then_return "$popup"
    wait_for 10 is_on_screen "$popup" || fail "round $round: the Options entry did not show the popup again"
    wait_for 10 is_framed "$popup" || fail "round $round: the popup was not framed"
    POPUP=$popup
  fi
  popup=$POPUP
  client_geometry "$popup"
  place="$X $Y $WIDTH $HEIGHT"
  [[ $round -eq 1 ]] && first="$place"
  [[ "$place" == "$first" ]] || fail "round $round: the popup came back at $place, not at $first"
  choose_menu_entry o Return
  wait_for 30 withdrawn "$popup" || fail "the closed popup was not withdrawn"
done
close_setup
echo "PASS: a popup whose frame a manager cleared as it let go of it came back at its place three times"
