#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test, twice over: the build
# as shipped (build/), then the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), where a bad access, a leak or
# undefined behaviour fails the test. Options go to ctest (./test.sh -L engine).
# QM_SANITIZE=0 skips the sanitizer suite for a quicker local run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
export SDL_AUDIODRIVER=dummy
summary=$(mktemp)
trap 'scripts/test-summary.sh "$summary"; rm -f "$summary"' EXIT
export QM_TEST_SUMMARY=$summary

scripts/build.sh
scripts/run-tests.sh build "$@"

if [ "${QM_SANITIZE:-1}" != 0 ]; then
  # Tools run during the build too, so the options hold for both steps.
  export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
  export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Instrumented code runs a few times slower; a hung test still ends.
  BUILD_DIR=build-asan scripts/build.sh -DQM_SANITIZE=ON -DQM_BUILD_BENCH=OFF
  QM_TEST_TIMEOUT=900 scripts/run-tests.sh build-asan "$@"
fi
