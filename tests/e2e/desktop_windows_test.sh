# Windows behave on a desktop: a hover popup left through its title bar closes, Esc closes a
# popup, Technical Support opens clear of the main window's menu bar, and the main window,
# un-maximised, still fills the work area.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

start_on_the_photo

# The mouse goes from the circle into the popup, up onto its title bar and away from there.
hover_popup 304 52 "PCI/104 Connector"
frame_extents "$POPUP"
(( FRAME_TOP > 4 )) || fail "the window manager drew no title bar on the popup"
xdotool mousemove $((X + 100)) $((Y + 50))
program_caught_up
xdotool mousemove $((X + 100)) $((Y - FRAME_TOP / 2))
settled
window_titled "PCI/104 Connector" >/dev/null || fail "the popup closed while the mouse was on its title bar"
xdotool mousemove $((X + 100)) $((Y - FRAME_TOP - 60))
wait_for 30 no_window_titled "PCI/104 Connector" || fail "the popup stayed open after the mouse left it through its title bar"

# Esc closes a popup as Done does.
choose_menu_entry o Down Return
wait_for 30 window_titled "PC/104 Connector" || fail "the second Options entry opened no popup"
xdotool windowactivate --sync "$(window_titled "PC/104 Connector")"
xdotool key Escape
wait_for 30 no_window_titled "PC/104 Connector" || fail "Esc did not close the popup"

# Technical Support is placed by the window manager, clear of the main window's menu bar.
client_geometry "$SETUP_WINDOW"
menu_bar_bottom=$((Y + 20))
choose_menu_entry h t
wait_for 30 window_titled "Technical Support" || fail "the Help menu showed no support window"
outer_geometry "$(window_titled "Technical Support")"
(( OY >= menu_bar_bottom )) || fail "Technical Support opened at $OX,$OY over the menu bar (which ends below $menu_bar_bottom)"
wmctrl -i -c "$(window_titled "Technical Support")"

# Un-maximised, the main window still fills the work area.
wmctrl -i -r "$SETUP_WINDOW" -b remove,maximized_vert,maximized_horz
wait_for 30 bash -c "! xprop -id $SETUP_WINDOW _NET_WM_STATE | grep -q MAXIMIZED" || fail "the main window stayed maximised"
work_area
fills_work_area() {
  outer_geometry "$SETUP_WINDOW"
  [[ "$OX $OY $OWIDTH $OHEIGHT" == "$AREA_X $AREA_Y $AREA_WIDTH $AREA_HEIGHT" ]]
}
wait_for 30 fills_work_area ||
  fail "un-maximised, the main window is at $OX,$OY and $OWIDTH x $OHEIGHT, not the work area $AREA_X,$AREA_Y and $AREA_WIDTH x $AREA_HEIGHT"

close_setup
echo "PASS: title-bar leave closed the popup, Esc closed a popup, support cleared the menu bar, un-maximised filled the work area"
