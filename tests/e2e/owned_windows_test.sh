# The program's other windows belong to its main window: minimising the main window takes a pinned
# popup, the help window and Technical Support off the screen with it, and restoring it brings them
# back, each at its place and size, the popup still pinned; over and over, on a busy machine too.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

start_on_the_photo
trap 'kill -CONT "$SETUP_PID" 2>/dev/null || true' EXIT # a program held still never stays so
move_to_photo 304 52
wait_for 30 window_titled "PCI/104 Connector" || fail "moving onto the PCI/104 circle opened no popup"
xdotool click 1
xdotool mousemove 1200 1000
choose_menu_entry h o
wait_for 30 window_titled "Help" || fail "the Help menu showed no help window"
choose_menu_entry h t
wait_for 30 window_titled "Technical Support" || fail "the Help menu showed no support window"

titles=("PCI/104 Connector" "Help" "Technical Support")
declare -A ids places
for t in "${titles[@]}"; do
  ids[$t]=$(window_titled "$t")
  outer_geometry "${ids[$t]}"
  places[$t]="$OX $OY $OWIDTH $OHEIGHT"
done

# In the last two rounds the program is held still while the manager minimises the main window,
# and goes on just as the restore is asked, as on a busy machine: it then reads the minimise and
# the restore in one go.
for round in 1 2 3 4 5; do
  if ((round <= 3)); then
    minimise "$SETUP_WINDOW" || fail "round $round: the window manager did not minimise the main window"
    for t in "${titles[@]}"; do
      wait_for 30 is_off_screen "${ids[$t]}" || fail "round $round: \"$t\" stayed on the screen with the main window minimised"
    done
  else
    kill -STOP "$SETUP_PID"
    minimise "$SETUP_WINDOW" || fail "round $round: the window manager did not minimise the main window"
    kill -CONT "$SETUP_PID"
  fi
  wmctrl -i -a "$SETUP_WINDOW"
  wait_for 30 is_on_screen "$SETUP_WINDOW" || fail "round $round: the main window did not come back"
  for t in "${titles[@]}"; do
    wait_for 30 window_titled "$t" || fail "round $round: \"$t\" did not come back with the main window"
    id=$(window_titled "$t")
    wait_for 10 is_on_screen "$id" || fail "round $round: \"$t\" is not on the screen"
    in_place() { outer_geometry "$1"; [[ "$OX $OY $OWIDTH $OHEIGHT" == "$2" ]]; }
    wait_for 10 in_place "$id" "${places[$t]}" ||
      fail "round $round: \"$t\" came back at $OX $OY $OWIDTH $OHEIGHT, not at ${places[$t]}"
  done
done

# The popup came back pinned: it stays with the mouse away from it.
xdotool mousemove 1200 1000
settled
window_titled "PCI/104 Connector" >/dev/null || fail "the popup that came back was no longer pinned"

close_setup
echo "PASS: a pinned popup, help and support left and came back with the main window five times, in place, twice with the program held still meanwhile"
