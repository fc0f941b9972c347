# A manager's first word on a window's frame (its answer to _NET_REQUEST_FRAME_EXTENTS, taken from
# another window) may differ from the frame it then draws. A popup the program placed keeps its
# frame's corner where the program put it when the frame the manager tells of changes: the client
# area moves by the difference, its size kept. The manager's word is changed here through
# python3-xlib, three times, each back and forth.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

framed() { frame_extents "$1"; [[ $((FRAME_TOP + FRAME_LEFT)) -gt 0 ]]; }

# tell_frame WINDOW LEFT RIGHT TOP BOTTOM: what a manager says of the window's frame.
tell_frame() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
from Xlib import display, Xatom
d = display.Display()
w = d.create_resource_object("window", int(sys.argv[1]))
w.change_property(d.intern_atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32, [int(v) for v in sys.argv[2:6]])
d.sync()
PY
}
client_is() { client_geometry "$1"; [[ "$X $Y $WIDTH $HEIGHT" == "$2" ]]; }

start_on_the_photo
choose_menu_entry o Return
wait_for 30 window_titled "PCI/104 Connector" || fail "the Options entry opened no popup"
popup=$(window_titled "PCI/104 Connector")
wait_for 10 is_on_screen "$popup" || fail "the popup did not come on the screen"
wait_for 10 framed "$popup" || fail "the popup was not framed"
frame_extents "$popup"
left=$FRAME_LEFT right=$FRAME_RIGHT top=$FRAME_TOP bottom=$FRAME_BOTTOM
client_geometry "$popup"
x=$X y=$Y w=$WIDTH h=$HEIGHT
for round in 1 2 3; do
  tell_frame "$popup" $((left + 1)) $((right + 1)) $((top + 3)) $((bottom + 1))
  wait_for 10 client_is "$popup" "$((x + 1)) $((y + 3)) $w $h" \
    || fail "round $round: with a frame 1 and 3 wider at the left and top the client is at $X $Y $WIDTH $HEIGHT, not $((x + 1)) $((y + 3)) $w $h"
  tell_frame "$popup" "$left" "$right" "$top" "$bottom"
  wait_for 10 client_is "$popup" "$x $y $w $h" \
    || fail "round $round: with the first frame again the client is at $X $Y $WIDTH $HEIGHT, not $x $y $w $h"
done
close_setup
echo "PASS: a placed popup kept its frame's corner as the manager's word on its frame changed"
