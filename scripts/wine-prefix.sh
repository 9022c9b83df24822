# Sourced by the scripts that run Wine. prepare_wine_prefix makes $WINEPREFIX when it does not
# exist yet, and makes its windows unmanaged: the virtual displays that the scripts run on have
# no window manager, and Wine would wait two seconds for one each time it hides a window (each
# dialog or message box that closes).
prepare_wine_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  fi
}
