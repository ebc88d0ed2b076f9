#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each one for
# SECONDS (default 60), all at once, undefined behaviour and leaks fatal:
#   scripts/fuzz.sh [SECONDS] [TARGET...]      (TARGET: length_framing, tab_rows, ...)
# Each target keeps its corpus in build-fuzz/corpus/NAME; a crash leaves its
# input in build-fuzz/ as crash-*. Exits non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
dir=build-fuzz
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DQM_BUILD_FUZZ=ON -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=OFF
fi
# The build runs instrumented tools (the table packer); their leaks are not the targets'.
ASAN_OPTIONS=detect_leaks=0 BUILD_DIR=$dir scripts/build.sh

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do names+=("$(basename "$f" .cpp)"); done
fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for n in "${names[@]}"; do
  corpus=$dir/corpus/$n
  mkdir -p "$corpus"
  seeds=()
  case $n in
    tab_rows) [ -d build/res/Tabs ] && seeds=(build/res/Tabs) ;;
    reply_mapper) seeds=(tests/fixtures/replies) ;;
  esac
  (cd "$dir" && "./fuzz/fuzz_$n" -max_total_time="$seconds" -print_final_stats=1 \
    "corpus/$n" "${seeds[@]/#/../}" >"fuzz-$n.log" 2>&1) &
  pids+=("$!")
done
failed=0
for i in "${!names[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]} ran ${seconds} s clean ($(grep -m1 -o 'Done [0-9]* runs' "$dir/fuzz-${names[$i]}.log"))"
  else
    echo "fuzz: ${names[$i]} FAILED; see $dir/fuzz-${names[$i]}.log"
    failed=1
  fi
done
exit $failed
