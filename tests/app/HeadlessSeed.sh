#!/usr/bin/env bash
# The first battle of a new player, headless, three times against a fresh
# local server: twice with one seed it plays the same, wave for wave and kill
# for kill; with another seed it plays otherwise. The log names the seed.
set -euo pipefail
LOCALSERVER=$1 QUILLMOOR=$2 ROOT=$3
HERE=$(dirname "$0")
fail() { echo "$1"; tail -40 "$WORK/game.log"; exit 1; }

# play NAME SEED: the battle's lines (one per wave, then the report) in $ROOT/NAME.txt
play() {
  WORK=$ROOT/$1
  source "$HERE/StartLocalServer.sh"
  "$QUILLMOOR" --headless --frames 7500 --data-dir "$WORK/data" --server "$URL" --set "random.seed=$2" \
    --set dev.battle_end_after=90 --set dev.result_ok_after=2 >"$WORK/game.log" 2>&1
  kill "$SERVER" 2>/dev/null || true
  wait "$SERVER" 2>/dev/null || true
  grep -qF "random seed $2 (random.seed)" "$WORK/game.log" || fail "the log does not name seed $2"
  grep -oE 'wave [0-9]+ at [0-9]+ s: .*' "$WORK/game.log" | sed 's/<\/color>$//' >"$ROOT/$1.txt" || true
  grep -oE '杀怪数 : [0-9]+' "$WORK/game.log" >>"$ROOT/$1.txt" || fail "the battle did not end"
  [ "$(grep -c '^wave' "$ROOT/$1.txt")" -ge 3 ] || fail "fewer than three waves: $(cat "$ROOT/$1.txt")"
}

mkdir -p "$ROOT"
play first 5
play again 5
play other 6
diff "$ROOT/first.txt" "$ROOT/again.txt" >/dev/null || { diff "$ROOT/first.txt" "$ROOT/again.txt"; echo "seed 5 played two ways"; exit 1; }
if diff -q "$ROOT/first.txt" "$ROOT/other.txt" >/dev/null; then
  echo "seeds 5 and 6 played the same battle:"; cat "$ROOT/first.txt"; exit 1
fi
echo "seed 5 played the same battle twice ($(tail -1 "$ROOT/first.txt")), seed 6 another ($(tail -1 "$ROOT/other.txt"))"
