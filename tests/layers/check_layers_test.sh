#!/usr/bin/env bash
# scripts/check-layers.sh over small trees: one source file with one include each, under the
# layer list of a small ARCHITECTURE.md, and a tree whose document has no layer list. The
# backends' folders (browser/chromium, browser/webview2, platform/posix, platform/win32) take
# includes from their own files only.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

write_doc() {
  mkdir -p "$1/docs"
  printf 'Layers:\n\n```layers\nhost\nactions\nscene dialogs\nbrowser\nhostlink\nplatform\n```\n' >"$1/docs/ARCHITECTURE.md"
}

failures=0
# expected result | file under src/ | the header it includes
while IFS='|' read -r expected file included; do
  tree="$work/case"
  rm -rf "$tree"
  write_doc "$tree"
  mkdir -p "$(dirname "$tree/src/$file")"
  printf '#include <string>\n#include "%s"\n' "$included" >"$tree/src/$file"
  if bash "$check" "$tree" >/dev/null 2>&1; then actual=pass; else actual=fail; fi
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $file including $included: expected $expected, got $actual"
    failures=$((failures + 1))
  fi
done <<'CASES'
pass|host/exports.cpp|actions/dispatcher.h
pass|actions/run.cpp|hostlink/host_string.h
pass|scene/registry.cpp|scene/registry.h
pass|scene/registry.cpp|catalogue/catalogue.h
pass|dialogs/view.cpp|page/page_text.h
pass|browser/chromium/objects.h|browser/browser.h
pass|browser/chromium/process.cpp|platform/platform.h
pass|scene/renderer.h|browser/browser.h
pass|dialogs/view.cpp|resource_ids.h
fail|scene/registry.cpp|host/exports.h
fail|hostlink/host_context.cpp|actions/command.h
fail|browser/webview2/interfaces.h|scene/registry.h
fail|platform/posix/pipe.cpp|browser/browser.h
fail|scene/renderer.cpp|dialogs/dialogs.h
fail|dialogs/view.cpp|scene/scene_api.h
fail|catalogue/table.cpp|scene/scene_api.h
fail|hostlink/slots.cpp|browser/browser.h
fail|tools/thing.cpp|platform/platform.h
fail|scene/registry.cpp|nowhere/thing.h
pass|browser/chromium/controller.cpp|browser/chromium/browser_objects.h
pass|browser/chromium/session/target.cpp|browser/chromium/browser_objects.h
pass|browser/webview2/runtime_start.cpp|browser/webview2/door_objects.h
pass|platform/posix/files.cpp|platform/posix/private_folders.h
pass|platform/win32/files.cpp|platform/platform.h
fail|scene/renderer.cpp|browser/chromium/browser_objects.h
fail|host/entry/library_entry.cpp|browser/webview2/door_objects.h
fail|browser/browser_ref.h|browser/chromium/browser_objects.h
fail|browser/chromium/controller.cpp|browser/webview2/door_objects.h
fail|browser/webview2/runtime_start.cpp|browser/chromium/transport.h
fail|browser/chromium_tools/probe.cpp|browser/chromium/transport.h
fail|browser/chromium/controller.cpp|platform/posix/sim.h
fail|browser/webview2/runtime_start.cpp|platform/win32/timers.h
fail|scene/registry.cpp|platform/posix/sim.h
fail|platform/posix/files.cpp|platform/win32/files.h
fail|platform/win32/files.cpp|platform/posix/private_folders.h
fail|platform/platform.h|platform/posix/sim.h
CASES

tree="$work/no-list"
mkdir -p "$tree/docs" "$tree/src/host"
echo "No layers here." >"$tree/docs/ARCHITECTURE.md"
echo '#include "host/exports.h"' >"$tree/src/host/exports.cpp"
if bash "$check" "$tree" >/dev/null 2>&1; then
  echo "FAIL: a document without a layer list passed"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "check-layers: every case as expected"
[ "$failures" -eq 0 ]
