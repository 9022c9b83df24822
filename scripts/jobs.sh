#!/bin/sh
# Prints how many jobs the build and test scripts run at once: $JOBS when set (a whole number
# of at least 1), otherwise the processors this process may run on (nproc follows taskset).
# Browser-driving tests take their own, smaller default from scripts/test-jobs.sh.
jobs=${JOBS:-$(nproc)}
case "$jobs" in
  '' | *[!0-9]* | 0*)
    echo "JOBS must be a whole number of at least 1, not '$jobs'" >&2
    exit 1
    ;;
esac
echo "$jobs"
