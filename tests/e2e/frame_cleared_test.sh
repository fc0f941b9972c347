# A manager letting go of a closed window may clear its frame extents while its WM_STATE still says
# that it holds the window, and a slow one may take longer than the program waits before it shows
# the window again. Left that way (WM_STATE Normal, no frame) on the closed popup, the popup chosen
# again comes back at its place and size, not placed and sized as if it had no frame.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

withdrawn() { ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q -E 'Iconic|Normal'; }

# left_half_withdrawn WINDOW: what such a manager leaves on the window, in that order.
left_half_withdrawn() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys
from Xlib import display, Xatom
d = display.Display()
w = d.create_resource_object("window", int(sys.argv[1]))
state = d.intern_atom("WM_STATE")
w.change_property(state, state, 32, [1, 0])
w.change_property(d.intern_atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32, [0, 0, 0, 0])
d.sync()
EOF
}

start_on_the_photo
for round in 1 2 3; do
  open_options_popup
  popup=$POPUP
  client_geometry "$popup"
  place="$X $Y $WIDTH $HEIGHT"
  [[ $round -eq 1 ]] && first="$place"
  [[ "$place" == "$first" ]] || fail "round $round: the popup came back at $place, not at $first"
  choose_menu_entry o Return
  wait_for 30 withdrawn "$popup" || fail "the closed popup was not withdrawn"
  # The program gets these changes before the keys that choose the entry again: the server
  # delivers its events in the order they happened.
  left_half_withdrawn "$popup"
done
close_setup
echo "PASS: a popup whose frame a manager cleared as it let go of it came back at its place three times"
