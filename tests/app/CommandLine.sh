#!/usr/bin/env bash
# The game's command line and its ending by signal: every bad command line
# exits 2 with a one-line reason and the usage; an unknown --set key is
# warned about by name; SIGTERM and SIGINT end the game at the next frame
# with exit 0 and the preferences committed, headless and (with a display)
# in a window.
set -uo pipefail
LOCALSERVER=$1 QUILLMOOR=$2 WORK=$3
source "$(dirname "$0")/StartLocalServer.sh"
fail() { echo "FAIL: $1"; [ -f "$WORK/out" ] && tail -20 "$WORK/out"; exit 1; }

# option... | exit code | a text the output must hold
while IFS='|' read -r args want text; do
  # shellcheck disable=SC2086
  "$QUILLMOOR" $args --server http://127.0.0.1:1 --data-dir "$WORK/data" >"$WORK/out" 2>&1
  rc=$?
  [ "$rc" -eq "$want" ] || fail "'$args' exited $rc, wanted $want"
  grep -qF -- "$text" "$WORK/out" || fail "'$args' printed no '$text'"
  if [ "$want" -eq 2 ]; then
    [ "$(head -1 "$WORK/out" | cut -c1-10)" = "quillmoor:" ] || fail "'$args': the reason is not the first line"
    grep -q "Usage:" "$WORK/out" || fail "'$args' printed no usage"
    awk 'length > 200 { bad = 1 } END { exit bad }' "$WORK/out" || fail "'$args' printed an overlong line"
  fi
done <<'CASES'
--no-such-option|2|--no-such-option
--frames -1|2|--frames: wants a whole number of 0 or more, got -1
--frames ten|2|got ten
--frames|2|--frames
--set novalue|2|wants key=value, got 'novalue'
--set =5|2|wants key=value
--help|0|--frames
--headless --frames 3 --set no.such.key=1 --set random.seed=5|0|--set no.such.key: no setting of that name is read
CASES
grep -q "random.seed: no setting" "$WORK/out" && fail "random.seed is read, yet warned about"

# Runs a new player's game into the first battle, sends the signal and waits
# for the game to end.
stop_with() {
  local sig=$1; shift
  rm -f "$WORK/out"
  local data="$WORK/data-$sig-$#"
  "$@" --server "$URL" --data-dir "$data" >"$WORK/out" 2>&1 &
  local pid=$!
  for _ in $(seq 1200); do
    grep -q "scene 'Game' loaded" "$WORK/out" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  grep -q "scene 'Game' loaded" "$WORK/out" || fail "$sig: the game did not reach the battle"
  kill -s "$sig" "$pid"
  wait "$pid"
  local rc=$?
  [ "$rc" -eq 0 ] || fail "$sig: exited $rc"
  grep -q "$sig received, ending the game" "$WORK/out" || fail "$sig: not logged"
  grep -q "quillmoor stopped after" "$WORK/out" || fail "$sig: no clean stop"
  # Closed cleanly: the write-ahead log is folded into the store, which holds the preferences.
  [ ! -s "$data/prefs.db-wal" ] || fail "$sig: the preferences were left in the write-ahead log"
  python3 -c 'import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
sys.exit(0 if db.execute("select count(*) from prefs").fetchone()[0] > 0 else 1)' "$data/prefs.db" ||
    fail "$sig: no preferences in $data/prefs.db"
}
stop_with TERM "$QUILLMOOR" --headless
stop_with INT "$QUILLMOOR" --headless
if [ -n "${DISPLAY:-}" ]; then
  stop_with TERM "$QUILLMOOR"
  stop_with INT "$QUILLMOOR"
  echo "signals end the game headless and in a window"
else
  echo "signals end the game headless (no display: the window runs were skipped)"
fi
