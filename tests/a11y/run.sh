#!/usr/bin/env bash
# Runs an accessibility check with its own session bus and accessibility bus,
# on a private X server (under a window manager with --window-manager) or on
# a private Wayland compositor (--wayland):
#   run.sh [--window-manager | --wayland] SCRIPT PROGRAM [ARGS...]
# The checks run on $PYTHON3, or else on the python3 on the path.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
display=("$here/../with_x_server.sh")
case "${1:-}" in
  --window-manager) display+=(--window-manager); shift ;;
  --wayland) display=("$here/../with_weston.sh" env QT_QPA_PLATFORM=wayland); shift ;;
  --wayland-seat)
    display=("$here/../with_weston.sh" --seat env QT_QPA_PLATFORM=wayland A11Y_KEYS=xdotool)
    shift
    ;;
esac
script=$here/$1
shift
exec "${display[@]}" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  trap "kill $launcher 2>/dev/null" EXIT
  "${PYTHON3:-python3}" "$@"
' _ "$script" "$@"
