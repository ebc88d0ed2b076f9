#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
export SDL_AUDIODRIVER=dummy
BUILD_DIR=${BUILD_DIR:-build}
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1400x24" ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" "$@"
else
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" "$@"
fi
