#!/usr/bin/env bash
# The dialogs at 144 pixels per inch (150 %): fit, geometry, Browse, Match case, screenshots.
exec bash "$(dirname "$0")/dialogs_at_dpi.sh" 144
