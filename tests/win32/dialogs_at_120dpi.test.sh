#!/usr/bin/env bash
# The dialogs at 120 pixels per inch (125 %): fit, geometry, Browse, Match case, screenshots.
exec bash "$(dirname "$0")/dialogs_at_dpi.sh" 120
