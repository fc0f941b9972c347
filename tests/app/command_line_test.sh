#!/usr/bin/env bash
# The program's command line as a user meets it: what each command line answers, on which stream,
# with which exit status; the one line (status 1, no abort) when no display can be opened, on X or
# Wayland, also for a session a desktop restores; and the one line when no font is installed.
#   command_line_test.sh SETUP
set -uo pipefail
setup="$1"
work=$(mktemp -d)
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# The toolkit's note on a missing runtime folder is not the program's word.
own_errors() { grep -v -e '^QStandardPaths: XDG_RUNTIME_DIR' "$work/err" >"$work/err.own"; }

# report NAME PROBLEM: one line per case, the streams shown when it failed.
report() {
  if [[ -n "$2" ]]; then
    echo "FAIL $1:$2"
    echo "  out: $(cat "$work/out")"
    echo "  err: $(cat "$work/err")"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

# check NAME STATUS OUT ERR LINES -- COMMAND...: runs the command; its status must be STATUS, its
# standard output must hold OUT and its standard error ERR (an empty pattern: that stream must be
# empty), the latter in LINES lines ("-": any number).
check() {
  local name="$1" status="$2" out="$3" err="$4" lines="$5"
  shift 6
  "$@" >"$work/out" 2>"$work/err"
  local got=$? problem=""
  own_errors
  [[ $got -eq $status ]] || problem+=" status $got (wanted $status);"
  if [[ -z "$out" ]]; then [[ ! -s "$work/out" ]] || problem+=" standard output not empty;"
  else grep -qF -- "$out" "$work/out" || problem+=" standard output lacks '$out';"; fi
  if [[ -z "$err" ]]; then [[ ! -s "$work/err.own" ]] || problem+=" standard error not empty;"
  else grep -qF -- "$err" "$work/err.own" || problem+=" standard error lacks '$err';"; fi
  if [[ "$lines" != "-" && $(wc -l <"$work/err.own") -ne $lines ]]; then problem+=" standard error not $lines line(s);"; fi
  report "$name" "$problem"
}
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

check "help" 0 "Usage: hx-octser-setup" "" 0 -- "${nodisplay[@]}" "$setup" --help
check "version" 0 "HX-OCTSER Setup " "" 0 -- "${nodisplay[@]}" "$setup" --version
check "unknown option" 2 "" "hx-octser-setup: unknown option '--frobnicate'" - -- "${nodisplay[@]}" "$setup" --frobnicate
check "toolkit option not let through" 2 "" "unknown option '-reverse'" - -- "${nodisplay[@]}" "$setup" -reverse
check "stray argument" 2 "" "unexpected argument 'board.dfm'" - -- "${nodisplay[@]}" "$setup" board.dfm
check "option without its value" 2 "" "option '-platform' needs a value" - -- "${nodisplay[@]}" "$setup" -platform
check "no display" 1 "" "hx-octser-setup: no display to show the windows on (DISPLAY is not set)" 1 -- \
  "${nodisplay[@]}" "$setup"
check "restored session, no display" 1 "" "no display to show the windows on" 1 -- "${nodisplay[@]}" "$setup" -session 1a2b3c_4
check "dead X display" 1 "" 'cannot open the X display ":4242"' 1 -- "${nodisplay[@]}" DISPLAY=:4242 "$setup"
check "dead X display, given" 1 "" 'cannot open the X display ":4243"' 1 -- "${nodisplay[@]}" "$setup" --display=:4243
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
check "no Wayland compositor" 1 "" 'cannot connect to the Wayland display "nowhere"' 1 -- \
  "${nodisplay[@]}" XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=nowhere "$setup" -platform wayland

# No font at all: the window comes (every letter a box) and the program says why, once. It is
# ended once the line has come.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$work/fontcache</cachedir></fontconfig>
CONF
"${nodisplay[@]}" FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=offscreen "$setup" >"$work/out" 2>"$work/err" &
pid=$!
said=""
for _ in $(seq 600); do
  if grep -q "no fonts are installed" "$work/err"; then said=1; break; fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=""
own_errors
problem=""
[[ -n "$said" ]] || problem+=" no line about the fonts;"
[[ $(grep -c "no fonts are installed" "$work/err.own") -le 1 ]] || problem+=" said more than once;"
report "no fonts" "$problem"
exit $((failures > 0))
