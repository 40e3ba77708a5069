#!/usr/bin/env bash
# Instructions that Numbrio and the bare window of startup.sh execute from
# their start until their window is up and idle, counted by callgrind: a
# figure that, unlike the wall-clock times, does not move with the machine's
# load. Each program runs under callgrind on a private Xvfb until X maps its
# window, is left a few seconds to draw and go idle, and is then ended.
# Usage: bench/startup_instructions.sh BUILD_DIR    (needs Xvfb, xdotool, valgrind)
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
bare=$build/bench/numbrio_bench_bare_window
numbrio=$build/ui/numbrio
for program in "$bare" "$numbrio"; do
  [ -x "$program" ] || { echo "missing $program: build first" >&2; exit 1; }
done

# A private Xvfb in $DISPLAY, and $work, a folder removed on exit.
. "$(dirname "$0")/private_xvfb.sh"

# name title program: prints the instructions the program ran
count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/$1.out" "$3" >/dev/null 2>"$work/$1.log" &
  local pid=$!
  for _ in $(seq 600); do
    xdotool search --name "^$2\$" >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 8  # drawn and idle, even at callgrind's pace on a busy machine
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  sed -nE 's/^==[0-9]+== Collected : ([0-9]+)$/\1/p' "$work/$1.log"
}

bareCount=$(count bare "Numbrio bare window" "$bare")
numbrioCount=$(count numbrio "设置" "$numbrio")
awk -v b="$bareCount" -v n="$numbrioCount" 'BEGIN {
  printf "instructions to the first window, up and idle (millions)\n"
  printf "bare %.1f, Numbrio %.1f, ratio %.2f\n", b / 1e6, n / 1e6, n / b
}'
