#!/usr/bin/env bash
# Not a test: does the spoken drill with Orca listening, and prints what Orca
# said (its debug log; no speech server needed): orca_drill.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$here/../with_x_server.sh" --window-manager dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  orca --debug-file="$3" --replace >/dev/null 2>&1 &
  orca=$!
  sleep 8  # Orca registers its listeners
  /usr/bin/python3 "$1" "$2" >/dev/null || true
  sleep 2
  kill $orca
' _ "$here/spoken_drill.py" "$1" "$log" 2>/dev/null
grep -o "SPEECH OUTPUT: .*" "$log" | sed "s/{'established'.*//"
