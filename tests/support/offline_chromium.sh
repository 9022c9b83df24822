# Sourced by the shell tests of scenes without a network.
# offline_chromium FILE: writes a Chromium (VEYRA_CHROMIUM's, else `chromium`) that can resolve
# no host name, so that only what the plug-in serves itself is there.
offline_chromium() {
  cat >"$1" <<SCRIPT
#!/bin/sh
exec ${VEYRA_CHROMIUM:-chromium} '--host-resolver-rules=MAP * ~NOTFOUND' "\$@"
SCRIPT
  chmod +x "$1"
}
