#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test. Options go to ctest
# (./test.sh -L engine).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
export SDL_AUDIODRIVER=dummy
summary=$(mktemp)
trap 'scripts/test-summary.sh "$summary"; rm -f "$summary"' EXIT
export QM_TEST_SUMMARY=$summary

scripts/build.sh
scripts/run-tests.sh build "$@"

