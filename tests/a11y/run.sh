#!/usr/bin/env bash
# Runs an accessibility check on a private X server with its own session bus
# and accessibility bus: run.sh [--window-manager] SCRIPT PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
manager=()
if [ "${1:-}" = --window-manager ]; then
  manager=(--window-manager)
  shift
fi
exec "$here/../with_x_server.sh" "${manager[@]}" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  trap "kill $launcher 2>/dev/null" EXIT
  /usr/bin/python3 "$1" "$2"
' _ "$here/$1" "$2"
