#!/usr/bin/env bash
# Runs each fuzz target for a few seconds over its seed corpus. Exits non-zero
# when a target finds anything or the build fails. FUZZ_SECONDS changes the
# time per target (default 5).
#   fuzz/run-short.sh                 builds the targets with clang++ in build-fuzz/ first
#   fuzz/run-short.sh --built DIR     runs the targets already built in DIR (as ctest does)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-5}"
targets=(fuzz_text_to_real fuzz_real_to_text fuzz_count_normalisation fuzz_codepage)

if [ "${1:-}" = --built ]; then
  build="${2:?usage: $0 [--built BUILD_DIR]}"
else
  build=build-fuzz
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DNUMBRIO_FUZZ=ON \
    -DNUMBRIO_BUILD_UI=OFF -DBUILD_TESTING=OFF -DNUMBRIO_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
fi

failed=()
for target in "${targets[@]}"; do
  # New inputs go to the build directory; the seed corpus in git stays as it is.
  work="$build/corpus/$target"
  artifacts="$build/artifacts"
  mkdir -p "$work" "$artifacts"
  log="$build/$target.log"
  echo "== $target (${seconds}s)"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target-" "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    grep -E '^Done' "$log" || true
  else
    failed+=("$target")
    tail -n 40 "$log"
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz findings in: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
echo "no findings"
