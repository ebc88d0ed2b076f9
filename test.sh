#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
export SDL_AUDIODRIVER=dummy
BUILD_DIR=${BUILD_DIR:-build}
# A hung test fails after five minutes instead of holding the run; a test that
# fails once is run a second time, and only a second failure counts.
CTEST_ARGS=(--test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" --timeout 300 --repeat until-pass:2)
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1400x24" ctest "${CTEST_ARGS[@]}" "$@"
else
  ctest "${CTEST_ARGS[@]}" "$@"
fi
