# A session with the real program for valgrind's memcheck (scripts/memcheck): every circle
# hovered, every popup, the help and support windows opened, then the program closed.
# Not an end-to-end test of its own (its name does not end in _test.sh): waits are long, as the
# program runs some fifty times slower under valgrind.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

start_setup
wait_for 300 window_of_setup || { cat "$E2E_WORKDIR/setup.log"; fail "no window captioned Setup appeared"; }
SETUP_WINDOW=$(window_of_setup)
wait_for 300 window_titled "Help" || fail "the help window did not open by itself"
wmctrl -i -c "$(window_titled "Help")"
wait_for 300 photo_origin || fail "the photograph did not appear"
for spot in "304 52" "60 300" "12 300" "520 300" "432 108" "150 470"; do
  read -r x y <<<"$spot"
  move_to_photo "$x" "$y"
  sleep 8
  xdotool click 1
  sleep 4
done
xdotool mousemove 1200 1000
choose_menu_entry h o
sleep 10
choose_menu_entry h t
sleep 10
wmctrl -i -c "$SETUP_WINDOW"
wait_setup_exit 300
echo "memcheck session: the program ended with $SETUP_STATUS"
