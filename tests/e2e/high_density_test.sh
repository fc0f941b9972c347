# screen: 2560x2048
# The program on a high-density screen (Qt scaling by 2 on a 2560 x 2048 screen): the photograph
# spans about 1200 x 1122 device pixels and is not pixel-doubled (few aligned 2 x 2 blocks are one
# colour); outside the circles it is the double-size photograph's own pixels, as the toolkit's own
# JPEG reader decodes app/board@2x.jpg (not the photograph scaled up); with its circles it is on
# the screen exactly as the program renders it at that ratio without a display (the snapshot
# tool: the same device-resolution blend), and moving onto a circle still opens its popup.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

# board_box: sets BX, BY, BW and BH from the photograph's solder mask on the screen.
board_box() {
  read -r BX BY BW BH < <("$SCREEN_PROBE" board-box) || return 1
  [[ -n "${BW:-}" ]] && (( BW >= 1180 ))
}

QT_SCALE_FACTOR=2 start_setup
wait_setup_window
dismiss_help
wait_for 30 board_box || fail "no photograph of about 1200 device pixels appeared: $("$SCREEN_PROBE" board-box)"
(( BW <= 1200 && BH >= 1100 && BH <= 1122 )) || fail "the photograph's mask is $BW x $BH device pixels"

# Pixel-doubling would make nearly every 2 x 2 block aligned with the photograph one colour.
most=0
for dx in 0 1; do
  for dy in 0 1; do
    share=$("$SCREEN_PROBE" uniform-blocks $((BX + dx)) $((BY + dy)) $((BW - 2)) $((BH - 2)))
    (( share > most )) && most=$share
  done
done
(( most < 25 )) || fail "$most % of the photograph's 2 x 2 blocks are one colour"

# The double-size photograph starts 4 device pixels left of and 6 above its solder mask; its
# circles (the description's rectangles, doubled) are left out.
double="$(cd "$(dirname "$0")/../../app" && pwd)/board@2x.jpg"
circles=(256 48 706 114  144 944 946 130  1008 208 194 610  16 240 162 578  832 192 66 50)
differ=$("$SCREEN_PROBE" differences $((BX - 4)) $((BY - 6)) 1200 1122 "$double" 0 0 1 "${circles[@]}")
(( differ == 0 )) || fail "$differ device pixels outside the circles differ from the double-size photograph's own"

snapshots="$E2E_WORKDIR/snapshots"
env -u DISPLAY "$(dirname "$SETUP_EXE")/snapshot" --scale 2 "$snapshots" >/dev/null 2>&1 || fail "the snapshot tool failed"
read -r SX SY SW SH < <("$SCREEN_PROBE" board-box "$snapshots/main_window.png")
[[ "$SW $SH" == "$BW $BH" ]] || fail "the photograph is $BW x $BH on the screen, $SW x $SH rendered without a display"
differ=$("$SCREEN_PROBE" differences "$BX" "$BY" "$BW" "$BH" "$snapshots/main_window.png" "$SX" "$SY")
(( differ == 0 )) || fail "$differ device pixels of the photograph and its circles differ from the rendering at ratio 2"

# The DIP-switch circle lies at the photograph's pixel (432, 108); the mask starts at (2, 3).
xdotool mousemove $((BX - 4 + 864)) $((BY - 6 + 216))
wait_for 30 window_titled "Dip Switches" || fail "moving onto the DIP-switch circle opened no popup"

close_setup
echo "PASS: a ${BW} x ${BH} photograph, $most % uniform 2 x 2 blocks, the double-size photograph's pixels outside the circles, identical to the ratio-2 rendering, hover opens popups"
