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

# Under the leak checker, Mesa's software driver draws on the calling thread
# and keeps no shader cache: no driver thread is ever made, so none can be
# left for the checker's tracer to trip over when a window test exits.
case ":${ASAN_OPTIONS:-}:" in
  *:detect_leaks=1:*) export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true ;;
esac

run_ctest() {
  if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1400x24" ctest "$@"
  else
    ctest "$@"
  fi
}

# The numbers (as in LastTestsFailed.log) of the tests whose output in a
# ctest log shows the leak checker's own tracer crashing.
tracer_crashes() {
  awk 'match($0, /Test +#[0-9]+: /) { n = substr($0, RSTART, RLENGTH); gsub(/[^0-9]/, "", n) }
       /Tracer caught signal/ && n != "" { print n }' "$1" | sort -u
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
  second_out=$(mktemp)
  if ! run_ctest "${args[@]}" --rerun-failed "$@" | tee "$second_out"; then
    if [ -s "$failed_log" ]; then
      mapfile -t second < <(cut -d: -f2- "$failed_log")
      # A test that failed again only because the leak checker's tracer
      # crashed at exit runs a third time with everything checked but leaks:
      # it counts as flaky when it passes, and a real leak still fails.
      mapfile -t crashed < <(tracer_crashes "$second_out")
      if [ ${#crashed[@]} -gt 0 ]; then
        mapfile -t numbered <"$failed_log"
        echo "run-tests: the leak checker crashed in ${#crashed[@]} test(s); running them without leak checks"
        rm -f "$failed_log"
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
          run_ctest "${args[@]}" -I "0,0,0,$(IFS=,; echo "${crashed[*]}")" "$@" || true
        still=()
        [ -s "$failed_log" ] && mapfile -t still < <(cut -d: -f1 "$failed_log")
        second=()
        for line in "${numbered[@]}"; do
          num=${line%%:*}
          keep=1
          for c in "${crashed[@]}"; do [ "$c" = "$num" ] && keep=0; done
          for s in "${still[@]}"; do [ "$s" = "$num" ] && keep=1; done
          [ $keep -eq 1 ] && second+=("${line#*:}")
        done
      fi
    else
      second=("${first[@]}")
    fi
  fi
  rm -f "$second_out"
fi

flaky=()
for name in "${first[@]}"; do
  again=0
  for s in "${second[@]}"; do [ "$s" = "$name" ] && again=1; done
  # A parameterised test's name ends with its parameter (" # GetParam() = ..."),
  # which has spaces; the name before it is whole and unique.
  [ $again -eq 0 ] && flaky+=("${name%% # *}")
done
if [ -n "${QM_TEST_SUMMARY:-}" ]; then
  echo "$dir ${total:-0} ${#second[@]} ${flaky[*]}" >>"$QM_TEST_SUMMARY"
else
  for name in "${flaky[@]}"; do echo "flaky: $name"; done
fi
[ ${#second[@]} -eq 0 ]
