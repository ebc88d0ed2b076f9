#!/usr/bin/env bash
# Runs the tests of one build folder (under xvfb when there is one):
#   scripts/run-tests.sh BUILD_DIR [ctest options...]
# Every test runs once; the ones that failed run a second time, and only a
# second failure counts. Each test that passed only on its second run is
# printed as "flaky: NAME", so a race shows instead of hiding; with
# QM_TEST_SUMMARY set, one line "BUILD_DIR TOTAL FAILED FLAKY..." goes to that
# file instead, for test.sh's closing lines.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
# A hung test fails after five minutes (QM_TEST_TIMEOUT) instead of holding the run.
args=(--test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout "${QM_TEST_TIMEOUT:-300}")

run_ctest() {
  if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1400x24" ctest "$@"
  else
    ctest "$@"
  fi
}

total=$(ctest --test-dir "$dir" -N "$@" | sed -n 's/^Total Tests: *//p')
failed_log="$dir/Testing/Temporary/LastTestsFailed.log"
rm -f "$failed_log"

first=()
second=()
if ! run_ctest "${args[@]}" "$@"; then
  if [ ! -s "$failed_log" ]; then
    echo "run-tests: ctest failed in $dir without naming a failed test" >&2
    exit 1
  fi
  mapfile -t first < <(cut -d: -f2- "$failed_log")
  echo "run-tests: ${#first[@]} test(s) failed in $dir; running them a second time"
  # The leak checker's own tracer can crash at exit beside the GL driver's
  # threads, so the second run checks everything but leaks; a test that needed
  # that still shows as flaky.
  if ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" run_ctest "${args[@]}" --rerun-failed "$@"; then
    if [ -s "$failed_log" ]; then
      mapfile -t second < <(cut -d: -f2- "$failed_log")
    else
      second=("${first[@]}")
    fi
  fi
fi

flaky=()
for name in "${first[@]}"; do
  again=0
  for s in "${second[@]}"; do [ "$s" = "$name" ] && again=1; done
  [ $again -eq 0 ] && flaky+=("$name")
done
if [ -n "${QM_TEST_SUMMARY:-}" ]; then
  echo "$dir ${total:-0} ${#second[@]} ${flaky[*]}" >>"$QM_TEST_SUMMARY"
else
  for name in "${flaky[@]}"; do echo "flaky: $name"; done
fi
[ ${#second[@]} -eq 0 ]
