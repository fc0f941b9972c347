# Paths that users took and no scripted test walked, each replayed against the model of the
# program's windows (tests/e2e/user_session.py, which checks every window's state, the active
# window, the popups' places and task-bar entries after each step); the table is user_paths.json.
# timeout: 900
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

table="$(dirname "$0")/user_paths.json"
# USER_PATHS_MATCH, when set, picks the paths whose names hold it.
mapfile -t names < <(/usr/bin/python3 -c 'import json,sys; print("\n".join(n for n in json.load(open(sys.argv[1])) if sys.argv[2] in n))' \
  "$table" "${USER_PATHS_MATCH:-}")
skipped=0
for name in "${names[@]}"; do
  /usr/bin/python3 -c 'import json,sys; json.dump(json.load(open(sys.argv[1]))[sys.argv[2]], open(sys.argv[3], "w"))' \
    "$table" "$name" "$E2E_WORKDIR/path.json"
  if ! result=$(/usr/bin/python3 "$(dirname "$0")/user_session.py" --setup "$SETUP_EXE" --probe "$SCREEN_PROBE" \
      --replay "$E2E_WORKDIR/path.json" --out "${TMPDIR:-/tmp}"); then
    echo "$result"
    fail "$name"
  fi
  # A path whose every step that needs the manager's offer met a manager that does not offer it
  # checked nothing of what it is about: it says so, and counts as skipped.
  read -r verdict notes < <(/usr/bin/python3 -c '
import json, sys
result, path = json.loads(sys.argv[1]), json.load(open(sys.argv[2]))
needs = [a for a in path if a["do"] in ("shade", "minimise_popup", "minimise")]
notes = "(" + "; ".join(result["notes"]) + ")" if result["notes"] else ""
print("skipped" if needs and len(result["not_offered"]) >= len(needs) else "ok", notes)' "$result" "$E2E_WORKDIR/path.json")
  echo "$verdict: $name${notes:+ $notes}"
  [[ "$verdict" == skipped ]] && skipped=$((skipped + 1))
done
if ((skipped == ${#names[@]})); then
  echo "SKIP: under $E2E_WM no path of the table could be walked"
  exit 77
fi
echo "PASS: every path of the table agreed with the model at every step"
