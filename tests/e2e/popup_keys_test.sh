# Inside the windows with the keyboard alone: the DIP switch and the position box in the switch's
# popup, read back through the accessibility tree after each sequence of keys; then the help and
# Technical Support windows, which start on their first control whenever they are shown and give
# the keyboard back to the main window, not to a pinned popup, when they close.
# timeout: 600
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

zero="Position 0 (directly on processor board)"
# Each sequence starts on a switch popup just opened from its circle, the keyboard on the switch,
# the switches at 0 and the box showing item 0's text with no item selected. Keys are xdotool's;
# "type:TEXT" types the text. Then: the switches' value and the box's text.
sequences=(
  "Tab Down|1|Position 2"
  "Tab Down Down Up|1|Position 2"
  "Tab ctrl+a type:Position_3 Return|3|Position 3"
  "Tab ctrl+a type:position_1 Return Return|2|Position 1"
  "Tab ctrl+a type:Slot_4 Return|0|Slot 4"
  "Up Up End Down|2|Position 1"
  "space Home Down|0|$zero"
  "Tab ctrl+a type:Position_2 Return shift+Tab Up|2|Position 1"
)

# position_is VALUE TEXT: the switch stands at VALUE, its words end with the position the box
# names for it, and the box shows TEXT.
position_is() {
  local got value words shown
  got=$(atspi position) || return 1
  IFS=$'\t' read -r value words shown <<<"$got"
  [[ "$value" == "$1" && "$shown" == "$2" && "$words" == "Switch "*", Position "* ]]
}

start_accessibility_bus
for entry in "${sequences[@]}"; do
  IFS='|' read -r keys value text <<<"$entry"
  start_on_the_photo
  wait_for 30 atspi photo || fail "the program did not appear on the accessibility bus"
  # Tab reaches the first circle of the Settings menu, the DIP switch; Return opens its popup
  # pinned, with the keyboard on the switch picture.
  xdotool windowactivate --sync "$SETUP_WINDOW"
  xdotool key Tab
  wait_for 30 bash -c '[[ "$(/usr/bin/python3 "$1" focused)" == *"Dip Switches" ]]' _ "$ATSPI_PROBE" \
    || fail "Tab did not reach the DIP switch's circle"
  xdotool key Return
  wait_for 30 window_titled "Dip Switches" || fail "Return opened no popup"
  popup=$(window_titled "Dip Switches")
  wait_for 30 is_active "$popup" || fail "the popup did not take the keyboard"
  wait_for 30 bash -c '[[ "$(/usr/bin/python3 "$1" focused)" == "spin button"* ]]' _ "$ATSPI_PROBE" \
    || fail "the popup did not start on the switch picture: $(atspi focused)"
  for key in $keys; do
    if [[ "$key" == type:* ]]; then
      key=${key#type:}
      xdotool type --delay 20 "${key//_/ }"
    else
      xdotool key "$key"
    fi
  done
  wait_for 30 position_is "$value" "$text" \
    || fail "after \"$keys\" the switch and the box read: $(atspi position) (wanted $value and \"$text\")"
  window_titled "Dip Switches" >/dev/null || fail "after \"$keys\" the popup closed"
  echo "ok: $keys -> $value, \"$text\""
  close_setup
done

# The help and Technical Support windows, with a pinned popup open behind them.
start_on_the_photo
xdotool windowactivate --sync "$SETUP_WINDOW"
xdotool key Tab Return
wait_for 30 window_titled "Dip Switches" || fail "Return opened no popup"
focused_button_is() { [[ "$(atspi focused)" == $'push button\t'"$1" ]]; }
for entry in "o:Help:Start" "t:Technical Support:Close"; do
  IFS=: read -r key title first <<<"$entry"
  for round in 1 2; do
    choose_menu_entry h "$key"
    wait_for 30 window_titled "$title" || fail "the Help menu showed no \"$title\" window"
    window=$(window_titled "$title")
    wait_for 30 is_active "$window" || fail "\"$title\" did not take the keyboard"
    wait_for 30 focused_button_is "$first" || fail "\"$title\" (shown $round times) started on: $(atspi focused)"
    # The user goes to the pinned popup and back, so that the popup is the window that was
    # active before; the window closes back to the main window all the same.
    if [[ $round == 2 ]]; then
      xdotool windowactivate --sync "$(window_titled "Dip Switches")"
      xdotool windowactivate --sync "$window"
      wait_for 30 is_active "$window" || fail "\"$title\" did not take the keyboard back"
    fi
    # The keyboard goes on to the window's text before it closes; shown again, the window still
    # starts on its first control.
    xdotool key Tab
    [[ "$title" == "Help" ]] && xdotool key Tab
    wait_for 30 bash -c '[[ "$(/usr/bin/python3 "$1" focused)" == "text"* ]]' _ "$ATSPI_PROBE" \
      || fail "Tab did not reach the text of \"$title\": $(atspi focused)"
    xdotool key Escape
    wait_for 30 no_window_titled "$title" || fail "Esc did not close \"$title\""
    wait_for 30 is_active "$SETUP_WINDOW" \
      || fail "Esc in \"$title\" left the keyboard on $(active_window), not the main window"
  done
  echo "ok: \"$title\" starts on $first whenever shown, and Esc gives the keyboard to the main window"
done
window_titled "Dip Switches" >/dev/null || fail "the pinned popup closed"
close_setup
echo "PASS: the switch and the position box follow each other by every key, and the help windows start on their first control and close back to the main window"
