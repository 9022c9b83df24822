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
for test in ./*.test.sh; do
  [ -e "$test" ] || continue
  if timeout 600 bash "$test"; then
    passed=$((passed + 1))
    echo "ok   $test"
  else
    failed=$((failed + 1))
    echo "FAIL $test"
  fi
done
wineserver -k 2>/dev/null
if bash ./publications.sh; then
  passed=$((passed + 1))
  echo "ok   ./publications.sh"
else
  failed=$((failed + 1))
  echo "FAIL ./publications.sh"
fi
echo "win32: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
