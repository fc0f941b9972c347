# A window the manager places lands at the same place from one start of the program to the next:
# Technical Support, whose first paint may come before the manager's word on where it put it.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

places=()
for start in 1 2 3 4; do
  start_on_the_photo
  choose_menu_entry h t
  wait_for 30 window_titled "Technical Support" || fail "start $start: the Help menu showed no support window"
  support=$(window_titled "Technical Support")
  # The help window shown and closed after it: the program has handled what came before.
  choose_menu_entry h o
  wait_for 30 window_titled "Help" || fail "start $start: the Help menu showed no help window"
  wmctrl -i -c "$(window_titled "Help")"
  wait_for 30 no_window_titled "Help" || fail "start $start: the help window did not close"
  outer_geometry "$support"
  places+=("$OX $OY $OWIDTH $OHEIGHT")
  close_setup
  [[ "${places[-1]}" == "${places[0]}" ]] ||
    fail "start $start: Technical Support came at ${places[-1]}, at the first start at ${places[0]}"
done
echo "PASS: Technical Support came at ${places[0]} at each of four starts"
