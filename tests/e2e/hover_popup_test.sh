# Moving onto the DIP-switch circle opens its popup; moving away closes it again. Clicking a
# connector circle pins its popup, which then stays when the mouse moves away.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

start_on_the_photo

move_to_photo 432 108
wait_for 30 window_titled "Dip Switches" || fail "moving onto the DIP-switch circle opened no \"Dip Switches\" window"
xdotool mousemove 1000 150
wait_for 30 no_window_titled "Dip Switches" || fail "moving away left the \"Dip Switches\" window open"

move_to_photo 304 52
wait_for 30 window_titled "PCI/104 Connector" || fail "moving onto the PCI/104 circle opened no popup"
xdotool click 1
xdotool mousemove 1000 150
settled # the program has seen the pointer leave, and whatever it did then is done
window_titled "PCI/104 Connector" >/dev/null || fail "the clicked PCI/104 popup closed when the mouse moved away"

close_setup
echo "PASS: hover opened and closed the DIP-switch popup; a click pinned the PCI/104 popup"
