#!/usr/bin/env bash
# A page that throws fails the script's line, naming the page's error; `onpageerror continue`
# goes on. Usage: page_errors.test.sh HOST_COMMAND... (the script's path is added last), so the
# e2e tier runs it through veyra-host and the win32 tier through scripts/run-windows.sh.
set -uo pipefail
source "$(dirname "$0")/../expect_exit.sh"
host=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
start='rect Rectangle1 320 200
VeyraCreate Rectangle1 [Msg]
waitfor [Msg] ready 60000'
failed=0

run() {  # name, lines after the start, expected exit code, a text expected in the output
  printf '%s\n%s\n' "$start" "$2" >"$scratch/$1.vhs"
  local output seen
  output=$("${host[@]}" "$scratch/$1.vhs" 2>&1)
  seen=$?
  expect_exit "$1" "$3" "$4" "$seen" "$output" || failed=1
}

missing='VeyraExecute Rectangle1 "missingFn(1)" [R]
expect [R] null
print [R]'
# The error fails the line during which it arrives: the next one here, or under Wine, where
# another process writes it, possibly the line that ran the script.
run missing-function "$missing" 1 "the page of Rectangle1: script threw: ReferenceError: missingFn is not defined"
run going-on "onpageerror continue
$missing" 0 "[R]=null"
run going-on-prints "onpageerror continue
$missing" 0 "(going on): script threw: ReferenceError: missingFn is not defined"
# Thrown by a timer, after the line: the next script's answer comes after the error.
run uncaught 'VeyraExecute Rectangle1 "setTimeout(function(){throw new Error(\"late\")},0); 1" [R]
waitfor [R] 1
VeyraExecute Rectangle1 "2" [After]
waitfor [After] 2' 1 "uncaught exception: Error: late"
exit "$failed"
