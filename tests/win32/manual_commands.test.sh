#!/usr/bin/env bash
# The manual page builds each action's command with the plug-in's own builder compiled to
# WebAssembly: it must equal, byte for byte, what the real VeyraPlugin.nbp hands ExecuteScript
# (over the WebView2 loader double), for every action with the dialog's defaults, with escaping
# texts and with emptied fields.
set -euo pipefail
source "$(dirname "$0")/webview2_double/double_env.sh"
here=$(cd "$(dirname "$0")" && pwd)

node "$here/manual_commands.mjs" script "$scratch/commands.vhs" "$scratch/expected.json" || fail "no cases"
plugin=$(make_folder plugin "$WIN32_BUILD/VeyraPlugin.nbp")
run_script "$plugin" "$(cat "$scratch/commands.vhs")"
node "$here/manual_commands.mjs" compare "$scratch/log.txt" "$scratch/expected.json" || fail "the manual's commands differ from the DLL's"
