#!/usr/bin/env bash
# The whole start-up of the game against the local server stand-in on a fresh
# database: a new player ends in the first battle, through "Loading", with the
# version check, the platform login and the data requests in their order.
set -euo pipefail
LOCALSERVER=$1 QUILLMOOR=$2 WORK=$3
source "$(dirname "$0")/StartLocalServer.sh"

"$QUILLMOOR" --headless --frames 1200 --data-dir "$WORK/data" --server "$URL" >"$WORK/game.log" 2>&1
sent=$(grep -o 'BASEURL----   http://[^<]*' "$WORK/game.log" | sed 's|.*http://[^/]*||' | tr '\n' ' ')
want="/game/checkVersion /user/platformLogin /game/getEventTrackingData /game/getStoreData /game/getSignInData \
/game/getGrowthFundData /game/getPatrolData /game/getMailData /game/getTaskData /game/getNovice7TaskData \
/game/getArtifactData /game/getDiscountsGiftPackageData /game/getMonthCardData /game/getCharacterMapData \
/game/getPopupGiftPack "
case "$sent" in
  "$want"*) ;;
  *) echo "requests out of order:"; echo "$sent"; exit 1 ;;
esac
for line in "progress bar to 0.2" "progress bar to 0.45" "progress bar to 0.68" "progress bar to 0.88" \
            "progress bar to 1.1" "scene 'Loading' loaded" "scene 'Game' loaded"; do
  grep -q "$line" "$WORK/game.log" || { echo "missing: $line"; tail -30 "$WORK/game.log"; exit 1; }
done
echo "start-up reached the first battle: $sent"
