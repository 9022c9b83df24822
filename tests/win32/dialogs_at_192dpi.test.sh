#!/usr/bin/env bash
# The dialogs at 192 pixels per inch (200 %): fit, geometry, Browse, Match case, screenshots.
exec bash "$(dirname "$0")/dialogs_at_dpi.sh" 192
