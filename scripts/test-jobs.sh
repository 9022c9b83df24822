#!/bin/sh
# Prints how many browser-driving tests run side by side: $JOBS when set, otherwise half the
# processors this process may run on (nproc follows taskset), at least 1 and at most 4. Each
# such test drives a Chromium of its own, which wants about two processors to start in time.
if [ -n "${JOBS:-}" ]; then
  echo "$JOBS"
  exit 0
fi
jobs=$(( $(nproc) / 2 ))
[ "$jobs" -lt 1 ] && jobs=1
[ "$jobs" -gt 4 ] && jobs=4
echo "$jobs"
