# A long tour holds: Next, pressed twenty times from a pinned PCI/104 popup, walks the four
# Options popups round and round, and every step shows exactly the next popup, pinned, in place and
# at its size (a quick hide of one window and show of another is where window managers differ).
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

start_on_the_photo

entries=("PCI/104 Connector" "PC/104 Connector" "Header 1" "Header 2")
declare -A place
choose_menu_entry o Return
wait_for 30 window_titled "PCI/104 Connector" || fail "the Options entry opened no \"PCI/104 Connector\" window"
for step in $(seq 1 20); do
  current=${entries[$(((step - 1) % 4))]}
  next=${entries[$((step % 4))]}
  popup=$(window_titled "$current")
  client_geometry "$popup"
  # Next sits at ((client width - 58) / 2, client height - 44), 58 x 25.
  click_in "$popup" $(((WIDTH - 58) / 2 + 29)) $((HEIGHT - 44 + 12))
  wait_for 30 window_titled "$next" || fail "step $step: Next from \"$current\" showed no \"$next\""
  wait_for 30 no_window_titled "$current" || fail "step $step: Next left \"$current\" open"
  shown=$(window_titled "$next")
  wait_for 10 is_on_screen "$shown" || fail "step $step: \"$next\" is not on the screen"
  client_geometry "$shown"
  if [[ -n "${place[$next]:-}" ]]; then
    [[ "${place[$next]}" == "$X $Y $WIDTH $HEIGHT" ]] ||
      fail "step $step: \"$next\" is at $X $Y $WIDTH $HEIGHT, not at ${place[$next]} as before"
  else
    place[$next]="$X $Y $WIDTH $HEIGHT"
  fi
  # Still there once all is settled: nothing the window manager did afterwards took it away.
  settled
  window_titled "$next" >/dev/null || fail "step $step: \"$next\" went away after it was shown"
done

close_setup
echo "PASS: twenty steps of Next showed each Options popup in turn, in place and at its size"
