#!/usr/bin/env bash
# A new player's first battle, headless, against the local server stand-in on
# a fresh database: the start-up leads into "Game", hero 18 fires its main
# weapon, the developer setting ends the battle as a defeat at 20 s, the
# result goes to the server, the defeat page's OK is pressed (a second
# developer setting) and the game returns to the lobby.
set -euo pipefail
LOCALSERVER=$1 QUILLMOOR=$2 WORK=$3
source "$(dirname "$0")/StartLocalServer.sh"

"$QUILLMOOR" --headless --frames 3600 --data-dir "$WORK/data" --server "$URL" \
  --set dev.battle_end_after=20 --set dev.result_ok_after=4 >"$WORK/game.log" 2>&1
fail() { echo "$1"; tail -40 "$WORK/game.log"; exit 1; }
for line in "scene 'Game' loaded" "加载表完毕" "gt_start_play" \
            "失败界面传入参数: 关卡类型 : 1 ; 当前关卡Id : 1 ; 关卡结果 : 0 ; 游戏时间 : 20" \
            "/game/levelClearing" "scene 'Lobby' loaded"; do
  grep -qF "$line" "$WORK/game.log" || fail "missing: $line"
done
# Hero 18 fires at every full charge (0.6 s): 31 times in the 19 s from the
# clock's first tick to its twentieth.
fired=$(grep -c '\[Fight\]---.*main weapon fired: hero 18 level 1' "$WORK/game.log" || true)
[ "$fired" -ge 30 ] || fail "hero 18 fired $fired times, wanted 30 or more"
# In this order: the battle, its report, the lobby.
order=$(grep -oE "scene 'Game' loaded|失败界面传入参数|/game/levelClearing|scene 'Lobby' loaded" "$WORK/game.log" | tr '\n' '|')
[ "$order" = "scene 'Game' loaded|失败界面传入参数|/game/levelClearing|scene 'Lobby' loaded|" ] || fail "out of order: $order"
echo "first battle ran 20 s, hero 18 fired $fired times, and the game returned to the lobby"
