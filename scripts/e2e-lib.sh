# Helpers for the end-to-end test scripts. Every wait is for a condition, with a generous limit,
# so that the tests hold on a loaded machine.

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS.
wait_for() {
  local limit=$1; shift
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    (( SECONDS >= deadline )) && return 1
    sleep 0.1
  done
}

# fail MESSAGE: says what went wrong, keeps a picture of the screen for a look, and ends the test.
fail() {
  echo "FAIL: $*"
  [[ -n "${DISPLAY:-}" ]] && keyboard_report
  if [[ -n "${SCREEN_PROBE:-}" && -n "${DISPLAY:-}" ]]; then
    local shot="${TMPDIR:-/tmp}/e2e-failed-${E2E_WM:-wm}-$(basename "$0" .sh).png"
    "$SCREEN_PROBE" save "$shot" 2>/dev/null && echo "the screen is in $shot"
  fi
  exit 1
}

# keyboard_report: says where the X server has the keyboard and which window the manager calls
# active, by id and title, so that a failure after a key says where the key went.
keyboard_report() {
  local focus active
  focus=$(xdotool getwindowfocus 2>/dev/null) || focus=none
  active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# *//p')
  echo "the keyboard is on window $focus ($(xdotool getwindowname "$focus" 2>/dev/null || echo no title)); the manager's active window is ${active:-not named} ($( [[ -n "$active" ]] && xdotool getwindowname "$((active))" 2>/dev/null || echo no title))"
}

# A command that fails where the script did not expect it says which one it was.
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?"' ERR

# start_setup [ARG...]: starts the program in the background with those arguments; sets SETUP_PID.
start_setup() {
  "$SETUP_EXE" "$@" >"$E2E_WORKDIR/setup.log" 2>&1 &
  SETUP_PID=$!
}

# window_of_setup: prints the id of the visible window captioned exactly "Setup".
window_of_setup() { window_titled "Setup"; }

# wait_setup_window: waits for the main window; sets SETUP_WINDOW.
wait_setup_window() {
  wait_for 60 window_of_setup || { cat "$E2E_WORKDIR/setup.log"; fail "no window captioned Setup appeared"; }
  SETUP_WINDOW=$(window_of_setup)
}

is_maximised() {
  local state
  state=$(xprop -id "$1" _NET_WM_STATE)
  [[ "$state" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$state" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

visible_windows_of_setup() {
  xdotool search --onlyvisible --pid "$SETUP_PID" 2>/dev/null | wc -l
}

# wait_setup_exit SECONDS: waits for the program to end; sets SETUP_STATUS to its exit code.
wait_setup_exit() {
  wait_for "$1" bash -c "! kill -0 $SETUP_PID" || { kill "$SETUP_PID"; fail "the program did not end"; }
  set +e
  wait "$SETUP_PID"
  SETUP_STATUS=$?
  set -e
  if [[ "$SETUP_STATUS" -ne 0 ]]; then cat "$E2E_WORKDIR/setup.log"; fi
}

# photo_origin: sets PHOTO_X and PHOTO_Y, the screen position of the photograph's top-left pixel.
# The card's solder mask starts 2 pixels right of and 3 below that corner.
photo_origin() {
  local left top width height
  read -r left top width height < <("$SCREEN_PROBE" board-box) || return 1
  [[ -n "$width" ]] && (( width >= 594 )) || return 1
  PHOTO_X=$((left - 2))
  PHOTO_Y=$((top - 3))
}

# move_to_photo X Y: moves the pointer onto the photograph's pixel (X, Y).
move_to_photo() { xdotool mousemove $((PHOTO_X + $1)) $((PHOTO_Y + $2)); }

# hover_popup X Y TITLE: moves the pointer onto the photograph's pixel (X, Y) and waits for the
# popup of that title; sets POPUP and, as client_geometry does, X, Y, WIDTH and HEIGHT.
hover_popup() {
  move_to_photo "$1" "$2"
  wait_for 30 window_titled "$3" || fail "moving onto the photograph at $1,$2 opened no \"$3\" window"
  POPUP=$(window_titled "$3")
  client_geometry "$POPUP"
}

# window_titled TITLE: prints the id of the visible window of the program captioned exactly TITLE.
# A search can fail while the program makes or drops other windows, so it is tried a few times.
window_titled() {
  local id try
  for try in 1 2 3 4 5; do
    id=$(xdotool search --all --onlyvisible --pid "$SETUP_PID" --name "^$1\$" 2>/dev/null | head -n1) || true
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

no_window_titled() { ! window_titled "$1" >/dev/null; }

# wait_photo: waits until the whole photograph is drawn, then sets PHOTO_X and PHOTO_Y.
wait_photo() { wait_for 30 photo_origin || fail "the photograph did not appear"; }

# client_geometry WINDOW: sets X, Y, WIDTH and HEIGHT of the window's client area on the screen.
# (xwininfo is used because xdotool reports a framed window's position off by the frame.)
client_geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  WIDTH=$(awk '/^  Width:/ {print $2}' <<<"$info")
  HEIGHT=$(awk '/^  Height:/ {print $2}' <<<"$info")
}

# close_setup [WHAT]: asks the window manager to close the main window, as its close button does,
# and fails unless the program then ends with 0; WHAT names the program in the failure.
close_setup() {
  wmctrl -i -c "$SETUP_WINDOW"
  wait_setup_exit 60
  [[ "$SETUP_STATUS" -eq 0 ]] || fail "${1:-the program} ended with $SETUP_STATUS"
}

# dismiss_help: waits for the help window that opens by itself after start-up and closes it.
dismiss_help() {
  wait_for 30 window_titled "Help" || fail "the help window did not open by itself"
  wmctrl -i -c "$(window_titled "Help")"
  wait_for 30 no_window_titled "Help" || fail "the help window did not close"
}

# start_on_the_photo: starts the program, closes the help window that opens by itself and waits
# until the photograph is drawn; sets SETUP_WINDOW, PHOTO_X and PHOTO_Y.
start_on_the_photo() {
  start_setup
  wait_setup_window
  dismiss_help
  wait_photo
}

# menu_open: a menu of the program is on the screen: a window of its own that no manager frames
# (the toolkit marks a menu as one only the first time it shows it).
menu_open() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$SETUP_PID" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}

# open_menu MENU_KEY: opens a menu of the main window by its key and waits until it is shown.
open_menu() {
  xdotool windowactivate --sync "$SETUP_WINDOW"
  xdotool key --clearmodifiers "alt+$1"
  wait_for 30 menu_open || fail "Alt+$1 opened no menu"
}

# choose_menu_entry MENU_KEY KEY...: opens a menu of the main window by its key, then presses the keys.
choose_menu_entry() {
  open_menu "$1"
  xdotool key "${@:2}"
}

# frame_extents WINDOW: sets FRAME_LEFT, FRAME_RIGHT, FRAME_TOP and FRAME_BOTTOM, the frame that
# the window manager drew round the window (0 where it drew none).
frame_extents() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"${extents:-0,0,0,0}"
}

# outer_geometry WINDOW: sets OX, OY, OWIDTH and OHEIGHT, the window with its frame.
outer_geometry() {
  client_geometry "$1"
  frame_extents "$1"
  OX=$((X - FRAME_LEFT)) OY=$((Y - FRAME_TOP))
  OWIDTH=$((WIDTH + FRAME_LEFT + FRAME_RIGHT)) OHEIGHT=$((HEIGHT + FRAME_TOP + FRAME_BOTTOM))
}

# work_area: sets AREA_X, AREA_Y, AREA_WIDTH and AREA_HEIGHT, the screen less the manager's panels
# (the whole screen where the manager names no work area, as one without panels may not).
work_area() {
  local area
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',' | cut -d' ' -f1-4)
  [[ -n "$area" ]] || area="0 0 $(xdpyinfo | awk '/dimensions:/ {print $2}' | tr x ' ')"
  read -r AREA_X AREA_Y AREA_WIDTH AREA_HEIGHT <<<"$area"
}

# is_viewable WINDOW: the window is mapped on the screen (not withdrawn, not minimised).
# is_framed WINDOW: the window manager says it drew a frame round the window.
is_framed() { frame_extents "$1"; [[ $((FRAME_TOP + FRAME_LEFT)) -gt 0 ]]; }

# open_options_popup: chooses the first Options entry and waits until its popup is on the screen
# in its frame; sets POPUP.
open_options_popup() {
  choose_menu_entry o Return
  wait_for 30 window_titled "PCI/104 Connector" || fail "the Options entry opened no popup"
  POPUP=$(window_titled "PCI/104 Connector")
  wait_for 10 is_on_screen "$POPUP" || fail "the popup did not come on the screen"
  wait_for 10 is_framed "$POPUP" || fail "the popup was not framed"
}

# tell_frame_extents WINDOW LEFT RIGHT TOP BOTTOM: says of the window's frame what a manager says,
# through python3-xlib.
tell_frame_extents() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
from Xlib import display, Xatom
d = display.Display()
w = d.create_resource_object("window", int(sys.argv[1]))
w.change_property(d.intern_atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32, [int(v) for v in sys.argv[2:6]])
d.sync()
PY
}

# ask_activation WINDOW: asks the window manager to activate the window, as a program built on Qt
# asks (a task bar, say): to the root window, in a way that every program watching the root hears.
ask_activation() {
  /usr/bin/python3 - "$1" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
root = d.screen().root
message = protocol.event.ClientMessage(window=d.create_resource_object("window", int(sys.argv[1])),
                                       client_type=d.intern_atom("_NET_ACTIVE_WINDOW"),
                                       data=(32, [2, X.CurrentTime, 0, 0, 0]))
root.send_event(message, event_mask=X.StructureNotifyMask | X.SubstructureRedirectMask)
d.sync()
PY
}

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
is_not_viewable() { ! is_viewable "$1"; }

# is_iconic WINDOW: the window manager holds the window minimised (its WM_STATE says Iconic; a
# compositing manager may keep a minimised window mapped).
is_iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
# is_off_screen WINDOW: minimised, or taken off the screen altogether.
is_off_screen() { is_iconic "$1" || is_not_viewable "$1"; }
# is_on_screen WINDOW: mapped and not minimised.
is_on_screen() { is_viewable "$1" && ! is_iconic "$1"; }

# offers WINDOW ACTION: the window manager offers that action on the window (MINIMIZE, SHADE...),
# as the window's _NET_WM_ALLOWED_ACTIONS says.
offers() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q -w "_NET_WM_ACTION_$2"; }

# manager_caught_up: returns once the window manager has handled every request sent before it. A
# manager handles requests in order, and configures a window it does not manage as it is asked: an
# unmapped window of the test's own is asked for a new size, which comes once the manager has got
# that far.
manager_caught_up() { /usr/bin/python3 "$X_BARRIERS" manager; }

# program_caught_up [WINDOW]: returns once the program has read every event the X server sent it
# before (it answers the manager's ping as it reads it); the main window by default.
program_caught_up() { /usr/bin/python3 "$X_BARRIERS" program "${1:-$SETUP_WINDOW}"; }

# settled [WINDOW]: the program, the manager and the program again have caught up: what the program
# did on the events before, the manager's answer to that, and the program's paint after it are
# done. A check that something did not happen is made after this, never after a pause.
settled() { /usr/bin/python3 "$X_BARRIERS" settled "${1:-$SETUP_WINDOW}"; }

# minimise WINDOW: asks the window manager to minimise the window, as its title-bar button or a
# client's request does; false when the manager leaves the window on the screen. A manager that
# offers the action for the window is waited for; one that does not is asked all the same (some
# do it though they draw no button), and its answer is read once it has handled the request.
minimise() {
  xdotool windowminimize "$1"
  if offers "$1" MINIMIZE; then
    wait_for 60 is_off_screen "$1" || fail "the window manager offers to minimise window $1 but left it on the screen"
    return 0
  fi
  manager_caught_up
  is_off_screen "$1"
}

# minimise_by_key WINDOW: minimises the active window, WINDOW, with the window manager's own key,
# as a keyboard user does; a manager with no such key is asked as minimise does.
minimise_by_key() {
  case "$E2E_WM" in
    openbox|icewm) xdotool key alt+F9 ;;
    kwin) xdotool key super+Next ;;
    mutter) xdotool key super+h ;;
    *) xdotool windowminimize "$1" ;;
  esac
  wait_for 60 is_off_screen "$1" || fail "the window manager's key left window $1 on the screen"
}

# topmost_window_of_setup: prints the id of the program's window that the window manager stacks
# above all its others.
topmost_window_of_setup() {
  local ours id top=""
  ours=" $(xdotool search --all --onlyvisible --pid "$SETUP_PID" 2>/dev/null | tr '\n' ' ') "
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# *//p' | tr -d ','); do
    [[ "$ours" == *" $((id)) "* ]] && top=$((id))
  done
  [[ -n "$top" ]] && echo "$top"
}

# click_in WINDOW DX DY: clicks at that place of the window's client area.
click_in() {
  client_geometry "$1"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# start_accessibility_bus: a D-Bus session and the accessibility bus of its own, as a desktop
# with a screen reader has them, stopped by process id when the test ends; programs started
# afterwards expose their accessibility tree on it.
start_accessibility_bus() {
  eval "$(dbus-launch --sh-syntax)"
  export DBUS_SESSION_BUS_ADDRESS
  SESSION_BUS_PID=$DBUS_SESSION_BUS_PID
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_WORKDIR/atspi.log" 2>&1 &
  ATSPI_LAUNCHER_PID=$!
  trap stop_accessibility_bus EXIT
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  wait_for 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    || fail "the accessibility bus did not start"
}

# Stops the bus launcher with what it started (the bus and the registry), then the session bus.
stop_accessibility_bus() {
  local children
  if [[ -n "${SETUP_PID:-}" ]]; then kill "$SETUP_PID" 2>/dev/null || true; fi
  if [[ -n "${ATSPI_LAUNCHER_PID:-}" ]]; then
    children=$(pgrep -P "$ATSPI_LAUNCHER_PID" || true)
    kill "$ATSPI_LAUNCHER_PID" $children 2>/dev/null || true
  fi
  if [[ -n "${SESSION_BUS_PID:-}" ]]; then kill "$SESSION_BUS_PID" 2>/dev/null || true; fi
}

# atspi COMMAND...: reads the program through the accessibility bus (tests/e2e/atspi_probe.py).
ATSPI_PROBE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e" && pwd)/atspi_probe.py"
X_BARRIERS="$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e" && pwd)/x_barriers.py"
atspi() { /usr/bin/python3 "$ATSPI_PROBE" "$@"; }

# active_window: prints the id of the window that the window manager says is active.
active_window() { printf '%d\n' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# *\(0x[0-9a-f]*\).*/\1/p')"; }
# is_active WINDOW: the window manager says the window is the active one.
is_active() { [[ "$(active_window)" == "$(($1))" ]]; }

# net_wm_state WINDOW: prints the window's _NET_WM_STATE atoms.
net_wm_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= *//p'; }
