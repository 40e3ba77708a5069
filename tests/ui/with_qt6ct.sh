#!/usr/bin/env bash
# Runs a command as on a desktop configured with qt6ct: its dark colour scheme
# and a default font larger than the program's interface font, from a private
# configuration folder. with_qt6ct.sh COMMAND [ARGS...]
set -euo pipefail
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/qt6ct"
cat >"$config/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
status=0
XDG_CONFIG_HOME=$config QT_QPA_PLATFORMTHEME=qt6ct "$@" || status=$?
exit "$status"
