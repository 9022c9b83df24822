# Sourced by the tests that run a program and look at its exit code and output.
# expect_exit NAME STATUS TEXT SEEN OUTPUT prints "ok" when the program exited with STATUS (it
# exited with SEEN) and its OUTPUT holds TEXT; else "FAIL" with the output, and returns 1.
expect_exit() {
  local name=$1 status=$2 text=$3 seen=$4 output=$5
  if [ "$seen" = "$status" ] && grep -qF -- "$text" <<<"$output"; then
    echo "ok   $name: exit $seen, \"$text\""
    return 0
  fi
  echo "FAIL $name: exit $seen (expected $status), expected \"$text\" in:"
  sed 's/^/     /' <<<"$output"
  return 1
}
