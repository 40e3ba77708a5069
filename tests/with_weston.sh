#!/usr/bin/env bash
# Runs a command on a private Wayland compositor (weston's headless backend),
# optionally with XWayland:
#   with_weston.sh [--xwayland] [--screenshots] [--seat] COMMAND [ARGS...]
# The command finds the compositor through WAYLAND_DISPLAY and, with
# --xwayland, its X server through DISPLAY. With --screenshots, weston lets
# any client take screenshots (weston-screenshooter writes the output to a
# PNG in its current folder). The headless backend has no seat: no keyboard,
# no pointer, no window ever active. With --seat, weston runs instead as a
# window on a private X server (its X11 backend), which gives it a seat fed
# by that server's input: keys sent there (xdotool, the accessibility
# registry) reach the focused Wayland window; DISPLAY names that server.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
arguments=("$@")
xwayland=false
screenshots=false
seat=false
while [ $# -gt 0 ]; do
  case "$1" in
    --xwayland) xwayland=true ;;
    --screenshots) screenshots=true ;;
    --seat) seat=true ;;
    *) break ;;
  esac
  shift
done
if $seat && [ -z "${WESTON_SEAT_X:-}" ]; then
  exec env WESTON_SEAT_X=1 "$here/with_x_server.sh" "$0" "${arguments[@]}"
fi
runtime=$(mktemp -d)  # mode 700, as Wayland wants its runtime folder
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=numbrio-wayland
log=$runtime/weston.log
compositor=
cleanup() {
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# Without the pixman renderer the headless backend draws nothing, and a
# screenshot would wait for ever.
backend=headless-backend.so
$seat && backend=x11-backend.so
options=(--backend=$backend --use-pixman --socket="$socket" --width=1024
         --height=768 --idle-time=0 --log="$log")
$xwayland && options+=(--xwayland)
$screenshots && options+=(--debug)
weston "${options[@]}" >/dev/null 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.1
done
[ -S "$runtime/$socket" ] || { echo "weston would not start" >&2; cat "$log" >&2; exit 1; }
export WAYLAND_DISPLAY=$socket
$seat || unset DISPLAY
if $xwayland; then
  # weston opens the X socket at once and starts XWayland on the first client.
  for _ in $(seq 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | tail -1)
    [ -n "$display" ] && break
    sleep 0.1
  done
  [ -n "$display" ] || { echo "XWayland would not start" >&2; cat "$log" >&2; exit 1; }
  export DISPLAY=$display
fi
status=0
"$@" || status=$?
exit $status
