# A manager's first word on a window's frame (its answer to _NET_REQUEST_FRAME_EXTENTS, taken from
# another window) may differ from the frame it then draws. A popup the program placed keeps its
# frame's corner where the program put it when the frame the manager tells of changes: the client
# area moves by the difference, its size kept. The manager's word is changed here through
# python3-xlib, three times, each back and forth.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

client_is() { client_geometry "$1"; [[ "$X $Y $WIDTH $HEIGHT" == "$2" ]]; }

start_on_the_photo
open_options_popup
popup=$POPUP
frame_extents "$popup"
left=$FRAME_LEFT right=$FRAME_RIGHT top=$FRAME_TOP bottom=$FRAME_BOTTOM
client_geometry "$popup"
x=$X y=$Y w=$WIDTH h=$HEIGHT
for round in 1 2 3; do
  tell_frame_extents "$popup" $((left + 1)) $((right + 1)) $((top + 3)) $((bottom + 1))
  wait_for 10 client_is "$popup" "$((x + 1)) $((y + 3)) $w $h" \
    || fail "round $round: with a frame 1 and 3 wider at the left and top the client is at $X $Y $WIDTH $HEIGHT, not $((x + 1)) $((y + 3)) $w $h"
  tell_frame_extents "$popup" "$left" "$right" "$top" "$bottom"
  wait_for 10 client_is "$popup" "$x $y $w $h" \
    || fail "round $round: with the first frame again the client is at $X $Y $WIDTH $HEIGHT, not $x $y $w $h"
done
close_setup
echo "PASS: a placed popup kept its frame's corner as the manager's word on its frame changed"
