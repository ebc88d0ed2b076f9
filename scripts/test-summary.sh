#!/usr/bin/env bash
# The closing lines of test.sh, from the lines scripts/run-tests.sh wrote:
# every test that passed only on its second run, then one count of all suites.
set -uo pipefail
[ -s "${1:-}" ] || exit 0
passed=0
failed=0
flaky=()
while read -r dir total fails names; do
  passed=$((passed + total - fails))
  failed=$((failed + fails))
  for n in $names; do flaky+=("$n ($dir)"); done
done <"$1"
echo
if [ ${#flaky[@]} -eq 0 ]; then
  echo "flaky: none"
else
  for f in "${flaky[@]}"; do echo "flaky: $f"; done
fi
echo "tests: $passed passed, $failed failed"
