#!/usr/bin/env bash
# Configures and builds into build/ (Release) with all cores, fewer when
# memory is short (an instrumented compile takes up to ~2 GB).
# BUILD_DIR picks another folder; arguments are CMake options for it
# (scripts/build.sh -DQM_SANITIZE=ON), applied whenever given.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
GEN=()
command -v ninja >/dev/null && GEN=(-G Ninja)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${GEN[@]}" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "$@"
elif [ $# -gt 0 ]; then
  cmake -S . -B "$BUILD_DIR" "$@"
fi
jobs=$(nproc)
avail_mb=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || echo 0)
if [ "${avail_mb:-0}" -gt 0 ] && [ $((avail_mb / 2000)) -lt "$jobs" ]; then
  jobs=$((avail_mb / 2000 > 0 ? avail_mb / 2000 : 1))
fi
jobs=${QM_JOBS:-$jobs}
if ! cmake --build "$BUILD_DIR" -j"$jobs"; then
  # A compiler killed for memory (other builds on the machine) gets one more
  # go with fewer jobs; a real error fails again at once.
  echo "build.sh: the build failed; once more with fewer jobs" >&2
  cmake --build "$BUILD_DIR" -j"$(((jobs + 3) / 4))"
fi
