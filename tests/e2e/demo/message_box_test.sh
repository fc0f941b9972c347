# A message box stays above every window of the program and can be answered: a card that does not
# answer makes the cards listing fail at start-up, just before the help window is due. The help
# window waits until the box is answered, and then opens.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/e2e-lib.sh"
source "$(dirname "$0")/pci_tree.sh"

tree="$E2E_WORKDIR/silent"
pci_function "$tree" 0000:04:00.0 0x6A3E 0x0008 1 10
pci_function "$tree" 0000:05:00.0 0x6A3E 0xFFFF 1 10 # reads as all ones: the card did not answer

start_setup --pci-devices "$tree"
# The main window is captioned plain "Setup" too until its first idle moment gives it the board's
# title, so the box is looked for once the main window has its long caption.
main_titled() { xdotool search --all --onlyvisible --pid "$SETUP_PID" --name "^Setup - " 2>/dev/null | head -n1 | grep .; }
wait_for 60 main_titled || { cat "$E2E_WORKDIR/setup.log"; fail "the main window did not get its caption"; }
wait_for 60 window_titled "Setup" || { cat "$E2E_WORKDIR/setup.log"; fail "no message box captioned Setup appeared"; }
box=$(window_titled "Setup")

# The help window is due 100 ms after the set-up; give it well over that.
sleep 1.5
no_window_titled "Help" || fail "the help window opened while the message box waited for its answer"
[[ "$(topmost_window_of_setup)" == "$box" ]] || fail "the message box is not above the program's other windows"

# Answered with the mouse: its button sits at the bottom right.
client_geometry "$box"
xdotool mousemove $((X + WIDTH - 50)) $((Y + HEIGHT - 22)) click 1
wait_for 30 no_window_titled "Setup" || fail "a click on the message box's button did not answer it"
wait_for 30 window_titled "Help" || fail "the help window did not open once the box was answered"
main=$(main_titled) || fail "the main window is gone"

wmctrl -i -c "$main"
wait_setup_exit 60
[[ "$SETUP_STATUS" -eq 0 ]] || fail "the program ended with $SETUP_STATUS"
echo "PASS: the message box stayed on top and was answered; the help window opened after it"
