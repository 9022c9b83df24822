#!/usr/bin/env bash
# VeyraPlugin.nbp is a PE32 i386 DLL named VeyraPlugin.nbp in its export directory, exporting
# exactly the eight entry points, and importing nothing but system DLLs.
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
dll="$WIN32_BUILD/VeyraPlugin.nbp"
dump=$(i686-w64-mingw32-objdump -p "$dll")
fail() { echo "FAIL: $*"; exit 1; }

grep -q 'file format pei-i386' <<<"$dump" || fail "not a PE32 i386 image"
grep -q '^Name .*VeyraPlugin.nbp$' <<<"$dump" || fail "export directory is not named VeyraPlugin.nbp"

names=$(dll_exports "$dll")
[ "$names" = "$VEYRA_EXPORTS" ] || fail "exports differ: $(echo $names)"

imports=$(awk '/DLL Name:/{print tolower($3)}' <<<"$dump" | sort -u)
for dll_name in $imports; do
  case "$dll_name" in
    kernel32.dll|user32.dll|gdi32.dll|comctl32.dll|comdlg32.dll|ole32.dll|oleaut32.dll|advapi32.dll|shell32.dll|msvcrt.dll|api-ms-win-*) ;;
    *) fail "imports a non-system DLL: $dll_name" ;;
  esac
done
echo "exports: $(echo $names)"
