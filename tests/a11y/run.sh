#!/usr/bin/env bash
# Runs the accessibility check on a private X server with its own session bus
# and accessibility bus: run.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../with_x_server.sh" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  trap "kill $launcher 2>/dev/null" EXIT
  /usr/bin/python3 "$1" "$2"
' _ "$here/accessible_tree.py" "$1"
