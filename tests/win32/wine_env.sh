# Sourced by the win32 tests: one Wine prefix under build/win32, made once, quiet and headless.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX="$root/build/win32/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32
WIN32_BUILD="$root/build/win32"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi

# The exported names of a PE DLL, one a line, sorted.
dll_exports() {
  i686-w64-mingw32-objdump -p "$1" |
    awk '/\[Ordinal\/Name Pointer\] Table/{t=1;next} t&&/^[ \t]*\[/{print $NF} t&&/^$/{t=0}' | sort
}
VEYRA_EXPORTS=$(printf '%s\n' _nbAbout _nbEditAction _nbExecAction _nbInitPlugIn _nbMessage \
  _nbRegisterInterfaceAccess _nbRegisterPlugIn _nbRegisterScriptProcessor | sort)
