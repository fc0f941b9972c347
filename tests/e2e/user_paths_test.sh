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
for name in "${names[@]}"; do
  /usr/bin/python3 -c 'import json,sys; json.dump(json.load(open(sys.argv[1]))[sys.argv[2]], open(sys.argv[3], "w"))' \
    "$table" "$name" "$E2E_WORKDIR/path.json"
  if ! result=$(/usr/bin/python3 "$(dirname "$0")/user_session.py" --setup "$SETUP_EXE" --probe "$SCREEN_PROBE" \
      --replay "$E2E_WORKDIR/path.json" --out "${TMPDIR:-/tmp}"); then
    echo "$result"
    fail "$name"
  fi
  echo "ok: $name $(/usr/bin/python3 -c 'import json,sys; n=json.loads(sys.argv[1])["notes"]; print("(" + "; ".join(n) + ")" if n else "")' "$result")"
done
echo "PASS: every path of the table agreed with the model at every step"
