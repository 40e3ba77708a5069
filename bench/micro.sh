#!/usr/bin/env bash
# The number forms against to_chars/from_chars (and textToReal on the same
# texts in full-width digits), and generation, grading and
# the wrong-answer list at 1,000 to 100,000 questions, as ratios of the
# median CPU times of 5 repetitions.
# Usage: bench/micro.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name -> median CPU time (ns per 1,024 values for the number forms, ms for
# the drill)
medians() {
  "$1" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name); print name, $4 }'
}
medians "$build/bench/numbrio_bench_numbers" >"$work/numbers"
medians "$build/bench/numbrio_bench_drill" >"$work/drill"

awk '{ t[$1] = $2 }
  END {
    split("whole fraction", set, " ")
    for (i = 0; i <= 1; ++i) {
      printf "%-9s realToText %6.1f ns vs to_chars %6.1f ns: %.2fx   textToReal %6.1f ns vs from_chars %6.1f ns: %.2fx   full-width %6.1f ns\n",
        set[i + 1], t["BM_realToText/" i] / 1024, t["BM_to_chars/" i] / 1024,
        t["BM_realToText/" i] / t["BM_to_chars/" i], t["BM_textToReal/" i] / 1024,
        t["BM_from_chars/" i] / 1024, t["BM_textToReal/" i] / t["BM_from_chars/" i],
        t["BM_textToReal_fullWidth/" i] / 1024
    }
  }' "$work/numbers"

awk '{ t[$1] = $2 }
  END {
    split("BM_generateDrill BM_gradeDrill_allWrong BM_wrongListText", op, " ")
    for (i = 1; i <= 3; ++i) {
      printf "%-23s 1k %7.3f ms  10k %7.3f ms  100k %7.3f ms   100k/10k %.1f (target <= 12)\n",
        op[i], t[op[i] "/1000"], t[op[i] "/10000"], t[op[i] "/100000"], t[op[i] "/100000"] / t[op[i] "/10000"]
    }
  }' "$work/drill"
