#!/usr/bin/env bash
# Installs the dependencies, builds and starts the game. Without --server the
# local stand-in of the game server is started on 127.0.0.1:8891 first.
# Pass --headless to run without a window; other options go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
# Without a sound card, SDL's audio falls back to its silent driver instead of
# ALSA printing errors.
[ -e /dev/snd ] || export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

has_server=0
for a in "$@"; do [ "$a" = "--server" ] && has_server=1; done

DATA_DIR=${XDG_DATA_HOME:-$HOME/.local/share}/quillmoor
mkdir -p "$DATA_DIR"
if [ $has_server -eq 0 ] && [ -x "$BUILD_DIR/app/localserver" ]; then
  "$BUILD_DIR/app/localserver" --port 8891 --db "$DATA_DIR/localserver.db" &
  SERVER_PID=$!
  trap 'kill $SERVER_PID 2>/dev/null || true' EXIT
  sleep 0.3
fi
"$BUILD_DIR/app/quillmoor" "$@"
