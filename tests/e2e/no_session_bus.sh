# With no session bus to be found and none that could be started (no address given, no bus in the
# runtime folder, no home folder to keep an address in, none announced on the display), the
# program starts without asking D-Bus to start one: D-Bus would run dbus-launch and wait for it to
# fail, and the window would come three seconds late. Every program the program starts is traced.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

runtime="$E2E_WORKDIR/runtime"
mkdir -m 700 "$runtime"
trace="$E2E_WORKDIR/exec.trace"
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$runtime" HOME="$E2E_WORKDIR/no-home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  strace -f -qq -e trace=execve -o "$trace" "$SETUP_EXE" >"$E2E_WORKDIR/setup.log" 2>&1 &
tracer=$!
traced_program() { pgrep -P "$tracer" >/dev/null; }
wait_for 60 traced_program || fail "the traced program did not start"
SETUP_PID=$(pgrep -P "$tracer")
wait_setup_window
grep -q "execve(\"$SETUP_EXE\"" "$trace" || fail "the trace did not see the program start"
wmctrl -i -c "$SETUP_WINDOW"
wait_for 60 bash -c "! kill -0 $tracer 2>/dev/null" || fail "the program did not end"
if grep -q 'dbus-launch' "$trace"; then
  grep 'dbus-launch' "$trace" | head -n 3
  fail "the program had D-Bus start a session bus that it could not start"
fi
echo "PASS: with no session bus to be found, the program started without having one started"
