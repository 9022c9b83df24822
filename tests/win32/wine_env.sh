# Sourced by the win32 tests: a Wine prefix under build/win32, made once, quiet and headless, its
# windows unmanaged (scripts/wine-prefix.sh).
# VEYRA_WINE_DPI (96, 120, 144 or 192; 96 by default) picks a prefix of its own whose screen has
# that many pixels per inch.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
VEYRA_WINE_DPI=${VEYRA_WINE_DPI:-96}
case "$VEYRA_WINE_DPI" in
  96) export WINEPREFIX="$root/build/win32/wineprefix" ;;
  120 | 144 | 192) export WINEPREFIX="$root/build/win32/wineprefix-dpi$VEYRA_WINE_DPI" ;;
  *) echo "FAIL: VEYRA_WINE_DPI=$VEYRA_WINE_DPI is not 96, 120, 144 or 192" >&2; exit 2 ;;
esac
export VEYRA_WINE_DPI
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32
WIN32_BUILD="$root/build/win32"
source "$root/scripts/wine-prefix.sh"
if [ ! -f "$WINEPREFIX/system.reg" ] && [ "$VEYRA_WINE_DPI" != 96 ]; then
  prepare_wine_prefix
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$VEYRA_WINE_DPI" /f >/dev/null 2>&1
  wineserver -w
fi
prepare_wine_prefix

# The exported names of a PE DLL, one a line, sorted.
dll_exports() {
  i686-w64-mingw32-objdump -p "$1" |
    awk '/\[Ordinal\/Name Pointer\] Table/{t=1;next} t&&/^[ \t]*\[/{print $NF} t&&/^$/{t=0}' | sort
}
VEYRA_EXPORTS=$(printf '%s\n' _nbAbout _nbEditAction _nbExecAction _nbInitPlugIn _nbMessage \
  _nbRegisterInterfaceAccess _nbRegisterPlugIn _nbRegisterScriptProcessor | sort)
