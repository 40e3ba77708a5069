#!/usr/bin/env bash
# Runs a command on a private X server: with_x_server.sh [--window-manager] COMMAND [ARGS...]
# The display number is drawn at random from a wide range rather than taken
# as the lowest free one: a server that another test is just shutting down
# removes its socket late, and would take a new server's socket on the same
# number with it.
set -euo pipefail
manager=false
if [ "${1:-}" = --window-manager ]; then
  manager=true
  shift
fi
readyfile=$(mktemp)
pids=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$readyfile" "$readyfile.managing"
}
trap cleanup EXIT

display=
for _ in $(seq 20); do
  candidate=$(((RANDOM * 32768 + RANDOM) % 30000 + 1000))
  [ -e "/tmp/.X$candidate-lock" ] && continue
  : >"$readyfile"
  # With -displayfd, Xvfb writes the number once it accepts connections;
  # -noreset keeps it from resetting, and refusing connections meanwhile,
  # whenever its last client (the accessibility bus, say) disconnects.
  Xvfb ":$candidate" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$readyfile" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do
    [ -s "$readyfile" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  if [ -s "$readyfile" ]; then
    pids+=("$server")
    display=$candidate
    break
  fi
  kill "$server" 2>/dev/null || true
done
[ -n "$display" ] || { echo "no X server would start" >&2; exit 1; }
export DISPLAY=":$display"

if $manager; then
  # openbox runs its start-up command once it manages the screen.
  : >"$readyfile"
  openbox --sm-disable --startup "touch $readyfile.managing" >/dev/null 2>&1 &
  pids+=("$!")
  for _ in $(seq 100); do
    [ -e "$readyfile.managing" ] && break
    sleep 0.1
  done
  [ -e "$readyfile.managing" ] || { echo "openbox would not start" >&2; exit 1; }
fi
status=0
"$@" || status=$?
exit $status
