# What a screen-reader user hears: Orca, with speech-dispatcher behind it (its dummy output, so
# nothing sounds), listens to the program on an accessibility bus of the test's own while the
# keyboard alone drives it; every phrase Orca speaks is in its debug log as "SPEECH OUTPUT". Each
# step of the table below must be heard as written, each phrase exactly once.
# timeout: 600
set -euo pipefail
source "$(dirname "$0")/../../../scripts/e2e-lib.sh"

# The test's Orca is one of its own (see orca_line_buffered.py): a screen reader of the user's, or
# of another test run at the same time, is neither looked for nor stopped.
start_accessibility_bus
speech="$E2E_WORKDIR/speech"
mkdir -p "$speech/conf" "$speech/orca" "$speech/home"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\nAudioLibAOdriver "null"\n' >"$speech/conf/speechd.conf"
export SPEECHD_ADDRESS="unix_socket:$speech/speechd.sock"
# The screen reader and the speech server are stopped by process id, as the buses are, and waited
# for (a screen reader still ending would keep the next one from starting); one that does not end
# when asked is killed.
stop_process() {
  local pid="$1" i
  [[ -n "$pid" ]] || return 0
  kill "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 100; i++)); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
}
stop_speech() {
  stop_process "${ORCA_PID:-}"
  stop_process "${SPEECHD_PID:-}"
  stop_accessibility_bus
}
trap stop_speech EXIT
# In the foreground (not as a daemon, which would outlive its process id); both keep their
# settings, caches and logs in a home of the test's own.
HOME="$speech/home" speech-dispatcher --run-single -C "$speech/conf" -S "$speech/speechd.sock" -L "$speech" -t 0 \
  >"$speech/speechd.log" 2>&1 &
SPEECHD_PID=$!
log="$speech/orca-debug.txt"
HOME="$speech/home" XDG_CONFIG_HOME="$speech/home/.config" XDG_DATA_HOME="$speech/home/.local/share" \
  XDG_CACHE_HOME="$speech/home/.cache" /usr/bin/python3 "$(dirname "$0")/orca_line_buffered.py" "$log" --user-prefs="$speech/orca" --debug-file="$log" \
  >"$speech/orca.log" 2>&1 &
ORCA_PID=$!
# spoken: the phrases Orca has spoken so far, one per line.
spoken() { sed -n "s/^.* - SPEECH OUTPUT: '\\(.*\\)' *\\(voice=[a-z]*\\)\\? *\\[\\?{.*}\\]\\?\$/\\1/p" "$log" 2>/dev/null; }
if ! wait_for 60 grep -q "SPEECH OUTPUT: .Screen reader on.." "$log"; then
  kept="${TMPDIR:-/tmp}/e2e-failed-${E2E_WM:-wm}-orca"
  rm -rf "$kept" && cp -r "$speech" "$kept" 2>/dev/null && echo "Orca's logs are in $kept" || true
  fail "Orca did not start"
fi

# wait_quiet: until Orca is silent: its log has not grown over five checks in a row.
wait_quiet() {
  local quiet=0 size
  size=$(stat -c %s "$log")
  until (( quiet >= 5 )); do
    sleep 0.1
    if [[ "$(stat -c %s "$log")" == "$size" ]]; then quiet=$((quiet + 1)); else quiet=0; size=$(stat -c %s "$log"); fi
  done
}

# step NAME ACTION PHRASE...: does the action (keys to press, "-" for none, or "run:" and a
# command), waits until every phrase has been spoken after it and Orca has fallen silent, then
# checks that each was spoken exactly once.
step() {
  local name="$1" action="$2" phrase mark
  shift 2
  mark=$(spoken | wc -l)
  case "$action" in
    -) ;;
    run:*) eval "${action#run:}" ;;
    *) xdotool key $action ;;
  esac
  for phrase in "$@"; do
    wait_for 30 bash -c '[[ "$(spoken | tail -n +$(($1 + 1)))" == *"$2"* ]]' _ "$mark" "$phrase" \
      || { spoken | tail -n +$((mark + 1)); heard_fail "$name: not heard: \"$phrase\""; }
  done
  wait_quiet
  heard_once "$name" "$mark" "$@"
}
export -f spoken
export log
# heard_fail MESSAGE: keeps Orca's whole log beside the screenshot, then fails.
heard_fail() {
  cp "$log" "${TMPDIR:-/tmp}/e2e-failed-${E2E_WM:-wm}-spoken-orca.txt" 2>/dev/null \
    && echo "Orca's log is in ${TMPDIR:-/tmp}/e2e-failed-${E2E_WM:-wm}-spoken-orca.txt"
  fail "$@"
}

# read_down NAME PHRASE...: Down, one line at a time, each waited for until Orca has spoken it
# and fallen silent, until the last phrase is heard; then each phrase must have been heard once.
read_down() {
  local name="$1" last="${!#}" mark i before
  shift
  mark=$(spoken | wc -l)
  for ((i = 0; i < 80; i++)); do
    before=$(spoken | wc -l)
    xdotool key Down
    wait_for 30 bash -c '(( $(spoken | wc -l) > $1 ))' _ "$before" || break
    wait_quiet
    [[ "$(spoken | tail -n +$((mark + 1)))" == *"$last"* ]] && break
  done
  heard_once "$name" "$mark" "$@"
}

# heard_once NAME MARK PHRASE...: each phrase was spoken exactly once since line MARK of the log;
# prints what was heard.
heard_once() {
  local name="$1" mark="$2" heard phrase count
  shift 2
  heard=$(spoken | tail -n +$((mark + 1)))
  for phrase in "$@"; do
    count=$(grep -cF -- "$phrase" <<<"$heard" || true)
    (( count == 1 )) || { echo "$heard"; heard_fail "$name: \"$phrase\" spoken $count times"; }
  done
  echo "--- $name"
  echo "$heard"
}

start_setup
wait_setup_window
step "the help window as it opens" "-" \
  "Help dialog Halvern HX-OCTSER Series Setup Program. This program will help you configure the option jumpers" \
  "Start push button."
# The switch picture: its switches and the board position they set are heard together, at every
# change, by Space as by the arrows of a spin button.
step "Return: the tour's first popup" Return \
  "Dip Switches dialog The DIP switch MUST be set to reflect the board's position" \
  "DIP switch Switch 1 off, switch 2 off, Position 0 (directly on processor board) spin button."
step "Space on the switch" space "Switch 1 off, switch 2 on, Position 2"
step "Up on the switch" Up "Switch 1 on, switch 2 off, Position 1"
step "End on the switch" End "Switch 1 on, switch 2 on, Position 3"
step "Down on the switch" Down "Switch 1 on, switch 2 off, Position 1"
step "Home on the switch" Home "Switch 1 off, switch 2 off, Position 0 (directly on processor board)"
# The position box is described by the switches it sets.
step "Tab to the position box" Tab "Board position editable combo box." \
  "Position 0 (directly on processor board)" "Switch 1 off, switch 2 off."
step "Down: the first step goes on from the position shown" Down "Position 2"
step "a position typed" "run:xdotool key ctrl+a; xdotool type --delay 20 'Position 3'"
step "Return: the typed position is chosen" Return "Position 3"
step "Shift+Tab: the switches followed it" shift+Tab \
  "DIP switch Switch 1 on, switch 2 on, Position 3 spin button."
step "Tab, a text that names no position" "run:xdotool key Tab; xdotool key ctrl+a; xdotool type --delay 20 'Slot 4'"
step "Return: nothing chosen, the text kept and selected" Return "Slot 4" "selected"
step "Escape: back on the board" Escape "Dip Switches check box not checked." "setting."
step "Right: the next circle" Right "PCI/104 Connector check box not checked." "option."
# A circle pins and unpins its popup: a toggle, whose every change is said.
step "Return: its popup, pinned" Return "checked" "PCI/104 Connector dialog This is the PCI/104 connector"
# The user turns back to the main window with the popup left open, as the manager's own keys do.
step "the main window again: its circle, pinned" "run:xdotool windowactivate $SETUP_WINDOW" \
  "PCI/104 Connector check box checked." "option, pinned."
step "Space: the pinned popup closed from its circle" space "not checked"
step "Space: pinned again" space "checked" "PCI/104 Connector dialog This is the PCI/104 connector"
step "the main window again" "run:xdotool windowactivate $SETUP_WINDOW" "PCI/104 Connector check box checked."
step "Alt+H: the Help menu" "run:xdotool keydown alt key h keyup alt" "How to use this program."
step "O: the help window" o "Help dialog Halvern HX-OCTSER Series Setup Program." "Start push button."
step "Tab" Tab "Close push button."
step "Tab: the help text" Tab "Help read only text." "Halvern HX-OCTSER Series Setup Program."
# The whole help text, line by line.
read_down "the help text, line by line" "This program will help you configure" "Yellow circles provide" \
  "Blue circles are informational only" "Red circles handle calibration" "General Tips:" \
  "Mouse over the highlight circles" "as you desire."
# Closed with a pinned popup open, the help window gives the keyboard back to the main window.
step "Escape: back on the main window, not the popup" Escape "Setup frame" "PCI/104 Connector check box checked."
step "Alt+H: the Help menu" "run:xdotool keydown alt key h keyup alt" "How to use this program."
step "T: Technical Support" t \
  "Technical Support dialog There are several ways to get technical support." "1-800-555-0147" "Close push button."
step "Return: closed, back on the main window" Return "Setup frame" "PCI/104 Connector check box checked."
# Minimised with the manager's key, the popup still pinned, and restored: the main window comes
# back with the keyboard and says so. Orca hears the key's Alt (the manager takes the rest) and so
# takes the window's going for the user's doing; a window that goes with no key just before, it
# takes for the program's own doing, and does not announce it again when it comes back.
step "minimised" "run:minimise_by_key $SETUP_WINDOW || fail \"the manager left the main window on the screen\""
step "restored" "run:xdotool windowactivate $SETUP_WINDOW" "Setup frame" "PCI/104 Connector check box checked."
echo "PASS: every step was heard as written, each phrase once"
