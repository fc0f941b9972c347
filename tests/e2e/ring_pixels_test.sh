# The circles and the photograph on the real screen at a pixel ratio of 1, pixel for pixel against
# what they must be, worked out here without the program's code: the photograph decoded by the
# toolkit's own JPEG reader, the rings blended by tests/e2e/ring_blend.py. Outside the circles the
# screen shows the photograph itself (not the double-size one scaled down); the DIP-switch circle
# shows its normal look (strength 0.5) at the first frame, and its bright look (0.75) with the
# black-and-white focus frame once the keyboard is on it.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
photo="$(cd "$(dirname "$0")/../../app" && pwd)/board.jpg"

start_on_the_photo
# Nothing lit: the pointer rests on the window beside the photograph.
xdotool mousemove $((PHOTO_X - 20)) $((PHOTO_Y + 300))
settled

# The photograph's circles: left, top, width, height on the photograph.
circles=(128 24 353 57  72 472 473 65  504 104 97 305  8 120 81 289  416 96 33 25)
differ=$("$SCREEN_PROBE" differences "$PHOTO_X" "$PHOTO_Y" 600 561 "$photo" 0 0 1 "${circles[@]}")
(( differ == 0 )) || fail "$differ pixels of the photograph outside the circles differ from the photograph's own"

# check_dip_look STRENGTH WHAT: the DIP-switch circle (416, 96, 33 x 25, yellow) on the screen
# against the blend over the photograph's pixels, at a few pixels: the tinted disc, the ring's
# crest and flanks, and a corner outside the ring.
points=(16 12  30 12  2 12  16 1  16 23  28 8  5 17  0 0  32 24)
check_dip_look() {
  local args_photo=() args_screen=() i
  for ((i = 0; i < ${#points[@]}; i += 2)); do
    args_photo+=($((416 + points[i])) $((96 + points[i + 1])))
    args_screen+=($((PHOTO_X + 416 + points[i])) $((PHOTO_Y + 96 + points[i + 1])))
  done
  paste -d' ' <(printf '%s %s\n' "${points[@]}") \
              <(QT_QPA_PLATFORM=offscreen "$SCREEN_PROBE" picture-pixels "$photo" "${args_photo[@]}" 2>/dev/null) \
              <("$SCREEN_PROBE" pixels "${args_screen[@]}") \
    | python3 "$(dirname "$0")/ring_blend.py" 33 25 255 255 0 "$1" 0 1 \
    || fail "the DIP-switch circle's $2 look is not the blend of the photograph"
}
check_dip_look 0.5 normal

# frame_pixels: counts the black and the white pixels of the circle's top edge on the screen.
frame_pixels() {
  local args=() x
  for ((x = 0; x < 33; ++x)); do args+=($((PHOTO_X + 416 + x)) $((PHOTO_Y + 96))); done
  "$SCREEN_PROBE" pixels "${args[@]}" | awk '$0 == "0 0 0" {b++} $0 == "255 255 255" {w++} END {print b + 0, w + 0}'
}
read -r black white < <(frame_pixels)
(( black < 9 || white < 9 )) || fail "the circle has a frame before the keyboard came to it"

# Tab brings the keyboard onto the board's first circle, the DIP switch (the only Settings circle).
xdotool windowactivate --sync "$SETUP_WINDOW"
xdotool key Tab
framed() { read -r black white < <(frame_pixels); (( black >= 9 && white >= 9 )); }
wait_for 30 framed || fail "Tab framed no circle: $black black and $white white pixels on its top edge"
# The frame covers the rectangle's edge; inside it the circle shows its bright look.
points=(16 12  30 12  2 12  28 8  5 17)
check_dip_look 0.75 bright

close_setup
echo "PASS: the photograph as decoded, the DIP-switch circle's normal and bright looks as blended, its focus frame"
