# Popups keep their size and place however often and however quickly they are shown again: Next on
# the one-entry Settings menu shows the DIP-switch popup again, and the mouse going from a popup
# back onto its circle closes and reopens it, twenty times each; the client area and the frame
# round it stay where they were. Popups built afterwards have their own sizes too.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

# expect_geometry TITLE X Y WIDTH HEIGHT OUTER WHEN: the popup's client area is where and as large
# as it was, and so is the window with its frame (OUTER: "X Y WIDTH HEIGHT").
expect_geometry() {
  wait_for 30 window_titled "$1" || fail "$7: no \"$1\" window"
  client_geometry "$(window_titled "$1")"
  [[ "$X $Y $WIDTH $HEIGHT" == "$2 $3 $4 $5" ]] ||
    fail "$7: \"$1\" is at $X,$Y and $WIDTH x $HEIGHT, not at $2,$3 and $4 x $5"
  outer_geometry "$(window_titled "$1")"
  [[ "$OX $OY $OWIDTH $OHEIGHT" == "$6" ]] || fail "$7: \"$1\" with its frame is at $OX $OY $OWIDTH $OHEIGHT, not at $6"
}

start_on_the_photo

choose_menu_entry s Return
wait_for 30 window_titled "Dip Switches" || fail "the Settings entry opened no \"Dip Switches\" window"
client_geometry "$(window_titled "Dip Switches")"
[[ "$WIDTH x $HEIGHT" == "313 x 206" ]] || fail "the DIP-switch popup's client area is $WIDTH x $HEIGHT, not 313 x 206"
read -r dx dy <<<"$X $Y"
outer_geometry "$(window_titled "Dip Switches")"
douter="$OX $OY $OWIDTH $OHEIGHT"
for i in $(seq 1 20); do
  # Next sits at ((width - 58) / 2, height - 44), 58 x 25.
  click_in "$(window_titled "Dip Switches")" $(((313 - 58) / 2 + 29)) $((206 - 44 + 12))
  expect_geometry "Dip Switches" "$dx" "$dy" 313 206 "$douter" "after Next $i"
done
click_in "$(window_titled "Dip Switches")" $((313 - 64 + 29)) $((206 - 44 + 12)) # Done
wait_for 30 no_window_titled "Dip Switches" || fail "Done did not close the DIP-switch popup"

move_to_photo 304 52
wait_for 30 window_titled "PCI/104 Connector" || fail "moving onto the PCI/104 circle opened no popup"
client_geometry "$(window_titled "PCI/104 Connector")"
[[ "$WIDTH x $HEIGHT" == "233 x 118" ]] || fail "the PCI/104 popup's client area is $WIDTH x $HEIGHT, not 233 x 118"
read -r px py <<<"$X $Y"
outer_geometry "$(window_titled "PCI/104 Connector")"
pouter="$OX $OY $OWIDTH $OHEIGHT"
for i in $(seq 1 20); do
  xdotool mousemove $((px + 100)) $((py + 50)) # into the popup: it stays until the mouse leaves it
  program_caught_up
  move_to_photo 304 52                         # back onto the circle: it closes and opens again
  settled
  expect_geometry "PCI/104 Connector" "$px" "$py" 233 118 "$pouter" "after going back onto the circle $i"
done

# A popup built after all that has its own size.
xdotool mousemove 1200 1000
wait_for 30 no_window_titled "PCI/104 Connector" || fail "the PCI/104 popup stayed open"
choose_menu_entry o Down Down Return
wait_for 30 window_titled "Header 1" || fail "the third Options entry opened no \"Header 1\" window"
client_geometry "$(window_titled "Header 1")"
[[ "$WIDTH x $HEIGHT" == "201 x 118" ]] || fail "a popup built afterwards is $WIDTH x $HEIGHT, not 201 x 118"

close_setup
echo "PASS: popups kept their size and place, with and without the frame, over 20 re-shows of each kind; a later popup had its own size"
