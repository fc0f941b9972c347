# Random sessions of ordinary use, each action checked against a model of the program's windows
# (tests/e2e/user_session.py): a few fixed seeds, so that a run repeats. `make soak` runs as many
# as asked, under any window managers.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

for seed in ${SESSION_SEEDS:-1 2}; do
  if ! result=$(/usr/bin/python3 "$(dirname "$0")/user_session.py" --setup "$SETUP_EXE" --probe "$SCREEN_PROBE" \
      --seed "$seed" --actions "${SESSION_ACTIONS:-40}" --out "${TMPDIR:-/tmp}"); then
    echo "$result"
    fail "seed $seed: the program and the model differ (replay with --replay, as the result says)"
  fi
  echo "$result"
done
echo "PASS: the random sessions agreed with the model after every action"
