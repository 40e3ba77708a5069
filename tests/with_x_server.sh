#!/usr/bin/env bash
# Runs a command on a private X server: with_x_server.sh [--window-manager] COMMAND [ARGS...]
# Xvfb picks a free display number itself (-displayfd), so tests running side
# by side never race for the same display.
set -euo pipefail
manager=false
if [ "${1:-}" = --window-manager ]; then
  manager=true
  shift
fi
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
server=$!
pids=("$server")
cleanup() { kill "${pids[@]}" 2>/dev/null || true; rm -f "$numberfile"; }
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$numberfile" ] && break
  sleep 0.1
done
[ -s "$numberfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$numberfile")"
if $manager; then
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=("$!")
  sleep 1
fi
"$@"
