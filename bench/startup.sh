#!/usr/bin/env bash
# Start-up time and peak memory of Numbrio next to a bare Qt window that shows
# one line of Chinese in the same font, measured the same way in the same run:
# from the process's start until X maps the window titled "设置" (Numbrio's
# settings window) or the bare window, and until the program first draws into
# it (its text on screen); then the CPU time it used and VmHWM from /proc at
# that moment, then kill. On a busy machine the CPU time is the steadier figure.
# Usage: bench/startup.sh BUILD_DIR [RUNS]     (needs Xvfb; default 20 runs)
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-20}
probe=$build/bench/numbrio_window_probe
bare=$build/bench/numbrio_bench_bare_window
numbrio=$build/ui/numbrio
for program in "$probe" "$bare" "$numbrio"; do
  [ -x "$program" ] || { echo "missing $program: build first" >&2; exit 1; }
done

# A private Xvfb in $DISPLAY, and $work, a folder removed on exit.
. "$(dirname "$0")/private_xvfb.sh"

# name title program: appends "mapped_ms painted_ms cpu_ms KiB" to $work/name
measure() {
  "$probe" "$2" "$3" 2>/dev/null |
    sed -E 's/mapped_ms=([0-9.]+) painted_ms=([0-9.]+) cpu_ms=([0-9.]+) vmhwm_kib=([0-9]+)/\1 \2 \3 \4/' >>"$work/$1"
}

# One unrecorded start of each warms the font and file caches.
measure warmup "Numbrio bare window" "$bare"
measure warmup "设置" "$numbrio"
# Alternate the two, so that a busy moment of the machine hits both alike.
for _ in $(seq "$runs"); do
  measure bare "Numbrio bare window" "$bare"
  measure numbrio "设置" "$numbrio"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { cut -d' ' -f"$2" "$work/$1" | median; }

printf 'runs: %d of each measured (Numbrio %d, bare %d)\n' "$runs" "$(wc -l <"$work/numbrio")" "$(wc -l <"$work/bare")"
printf '%-12s %12s %12s %12s %12s\n' "median" "mapped (ms)" "drawn (ms)" "CPU (ms)" "VmHWM (KiB)"
for name in bare numbrio; do
  printf '%-12s %12.1f %12.1f %12.1f %12d\n' "$name" "$(column "$name" 1)" "$(column "$name" 2)" \
    "$(column "$name" 3)" "$(column "$name" 4)"
done
ratios=()
for field in 1 2 3 4; do ratios+=("$(column numbrio "$field")" "$(column bare "$field")"); done
awk -v r="${ratios[*]}" 'BEGIN {
  split(r, v, " ")
  printf "%-12s %12.2f %12.2f %12.2f %12.2f   (Numbrio / bare; targets: times <= 1.05, memory <= 1.2)\n", "ratio",
    v[1] / v[2], v[3] / v[4], v[5] / v[6], v[7] / v[8]
}'
