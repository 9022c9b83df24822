#!/usr/bin/env bash
# The win32 tier: every tests/win32/*.test.sh under Wine, inside one virtual X display, then the
# publications through the real DLL over the relay runtime (publications.sh).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/run.sh" "$@"
fi
cd "$here"
source ./wine_env.sh

passed=0
failed=0
started=$SECONDS
# Runs one test and prints its result with the seconds it took.
run_test() {  # command...
  local began=$SECONDS verdict=ok
  "$@" || verdict=FAIL
  if [ $verdict = ok ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  printf '%-4s %s (%d s)\n' "$verdict" "${*: -1}" $((SECONDS - began))
}
for test in ./*.test.sh; do
  [ -e "$test" ] || continue
  run_test timeout 600 bash "$test"
done
wineserver -k 2>/dev/null
run_test bash ./publications.sh
echo "win32: $passed passed, $failed failed ($((SECONDS - started)) s)"
[ "$failed" -eq 0 ]
