#!/usr/bin/env bash
# Hides the C library's gconv modules in a private mount namespace, makes sure
# that GBK conversion really fails there, and checks that the program then
# refuses to start: a message on stderr, a message box when there is a
# display, exit status 1. missing_codepage_test.sh PROGRAM
# Run it under with_x_server.sh, which sets DISPLAY. Exits 77 (skipped) where
# no mount namespace can be made, as in an unprivileged container.
set -uo pipefail
program=$1
. "$(dirname "$0")/x_windows.sh"

gbk_module=$(find /usr/lib /usr/lib64 /lib -path '*/gconv/GBK.so' -print -quit 2>/dev/null)
gconv=$(dirname "${gbk_module:-/nonexistent/gconv/GBK.so}")

# "${without_gconv[@]}" COMMAND... runs COMMAND with an empty folder over the modules.
without_gconv=(unshare --mount --)
[ "$(id -u)" -eq 0 ] || without_gconv=(unshare --map-root-user --mount --)
without_gconv+=(sh -c '[ ! -d "$0" ] || mount -t tmpfs gconv-hidden "$0" && exec "$@"' "$gconv")

if ! "${without_gconv[@]}" true 2>/dev/null; then
  echo "cannot make a private mount namespace here: skipped"
  exit 77
fi
if "${without_gconv[@]}" iconv -f UTF-8 -t GBK </dev/null >/dev/null 2>&1; then
  echo "FAIL: GBK conversion still works with $gconv hidden"
  exit 1
fi

message="cannot start: the C library cannot convert between GBK and UTF-8"
log=$(mktemp)
pid=
trap 'rm -f "$log"; [ -z "$pid" ] || kill "$pid" 2>/dev/null' EXIT
failures=0
report() {  # NAME PROBLEM (empty when all is well)
  if [ -z "$2" ]; then
    echo "ok   $1"
  else
    failures=$((failures + 1))
    echo "FAIL $1: $2"
    sed 's/^/     numbrio: /' "$log"
  fi
}

# Without a window to show, the program ends at once, after the message.
for platform in "" offscreen; do
  status=0
  { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" \
    timeout 60 "${without_gconv[@]}" "$program" >"$log" 2>&1; } 2>/dev/null || status=$?
  problem=
  [ "$status" -eq 1 ] || problem="exit status $status, expected 1"
  grep -q "^numbrio: $message" "$log" || problem+=" no message on stderr"
  report "refused ${platform:-with no display}" "$problem"
done

# On a display, a message box says it too; the program ends when it is closed.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${without_gconv[@]}" "$program" >"$log" 2>&1 &
pid=$!
problem=
if ! box=$(wait_for_window numbrio "$pid"); then
  problem="no message box appeared"
elif [ "$(xdotool getwindowname "$box")" != Numbrio ]; then
  problem="the window '$(xdotool getwindowname "$box")' appeared instead of the message box"
else
  xdotool windowfocus --sync "$box" key Return
  if ! wait_for_exit "$pid"; then
    problem="still running after its message box was closed"
  elif [ "$exit_status" -ne 1 ]; then
    problem="exit status $exit_status, expected 1"
  fi
  pid=
fi
grep -q "^numbrio: $message" "$log" || problem+=" no message on stderr"
report "refused with a message box on $DISPLAY" "$problem"

[ "$failures" -eq 0 ]
