#!/usr/bin/env bash
# The example program's command line: a wrong argument gets the usage line and status 2, and a
# directory of PCI devices that is missing or unreadable is named with the reason and status 1,
# before any window is made (no display is needed for any of them).
#   demo_command_line_test.sh SERVICES_DEMO
set -uo pipefail
demo="$1"
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
mkdir -p "$work/locked"
chmod 000 "$work/locked"
touch "$work/file"
failures=0

# check NAME STATUS TEXT ARGS...: runs the program with ARGS, expecting STATUS and TEXT in its output.
check() {
  local name="$1" status="$2" text="$3"
  shift 3
  local out got
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$demo" "$@" 2>&1)
  got=$?
  if [[ $got -ne $status || "$out" != *"$text"* ]]; then
    echo "FAIL $name: status $got (wanted $status), output: $out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

check "help" 0 "--pci-devices DIR" --help
check "option without its directory" 2 "option '--pci-devices' needs a directory" --pci-devices
check "unknown option" 2 "unknown option '--frobnicate'" --frobnicate
check "stray argument" 2 "unexpected argument 'extra'" --pci-devices "$work" extra
check "missing directory" 1 "cannot read the PCI devices directory '$work/absent': No such file or directory" \
  --pci-devices "$work/absent"
check "a file for a directory" 1 "cannot read the PCI devices directory '$work/file': Not a directory" \
  --pci-devices "$work/file"
if [[ $(id -u) -ne 0 ]]; then
  check "unreadable directory" 1 "cannot read the PCI devices directory '$work/locked': Permission denied" \
    --pci-devices "$work/locked"
fi
exit $((failures > 0))
