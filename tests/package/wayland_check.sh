# Starts the installed program on the Wayland compositor scripts/wayland-session gives it (no X
# display at all) and checks that it runs as a native Wayland client: its main window and, once
# started, the help window are made and drawn (read from the client's protocol log), and the
# screen holds the photograph (thousands of colours where the empty desktop has a few hundred).
# The screenshot is kept in the directory given.
#
#   wayland_check.sh <directory for the log and the screenshot>
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"
out="$1"
[[ -z "${DISPLAY:-}" && -n "${WAYLAND_DISPLAY:-}" ]] || fail "not on a Wayland session without X"

WAYLAND_DEBUG=client hx-octser-setup >"$out/wayland.log" 2>&1 &
pid=$!
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
trap stop EXIT
drawn() { grep -q "set_title(\"$1\")" "$out/wayland.log" && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$out/wayland.log"; }
wait_for 60 drawn Setup || { tail -n 20 "$out/wayland.log"; fail "no main window was drawn on Wayland"; }
wait_for 60 drawn Help || { tail -n 20 "$out/wayland.log"; fail "the help window did not open on Wayland"; }
kill -0 "$pid" 2>/dev/null || fail "the program ended on Wayland"
sleep 1 # the help window's first frame
(cd "$out" && rm -f wayland-screenshot-*.png && weston-screenshooter)
shot=$(ls "$out"/wayland-screenshot-*.png)
colours=$(identify -format '%k' "$shot")
(( colours > 10000 )) || fail "the Wayland screen has $colours colours, no photograph ($shot)"
kill -0 "$pid" 2>/dev/null || fail "the program ended on Wayland"
echo "on Wayland without X: main and help windows drawn, $colours colours on the screen ($shot)"
