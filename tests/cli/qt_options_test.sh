#!/usr/bin/env bash
# Starts the program with Qt's options, DISPLAY unset and the X server named
# only by -display, and checks that the settings window opens there under
# the class that -name gave it: qt_options_test.sh PROGRAM
# Run it under with_x_server.sh, which sets DISPLAY.
set -uo pipefail
program=$1
. "$(dirname "$0")/x_windows.sh"

log=$(mktemp)
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" \
  -display "$DISPLAY" -name numbrio-options-test -style Fusion -reverse -geometry +0+0 \
  >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -f "$log"' EXIT

if ! window=$(wait_for_window numbrio-options-test "$pid"); then
  echo "FAIL: no window of class numbrio-options-test appeared"
  sed 's/^/  numbrio: /' "$log"
  exit 1
fi
title=$(xdotool getwindowname "$window")
if [ "$title" != 设置 ]; then
  echo "FAIL: the first window is '$title', expected the settings window 设置"
  exit 1
fi
echo "ok   the settings window opened on $DISPLAY with Qt's options"
