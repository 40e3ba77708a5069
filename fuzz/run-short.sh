#!/usr/bin/env bash
# Builds the fuzz targets with clang++ in build-fuzz/ and runs each for a few
# seconds over its seed corpus. Exits non-zero when a target finds anything or
# the build fails. FUZZ_SECONDS changes the time per target (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-5}"
build="${FUZZ_BUILD:-build-fuzz}"
targets=(fuzz_text_to_real fuzz_real_to_text fuzz_count_normalisation fuzz_codepage)

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DNUMBRIO_FUZZ=ON \
  -DNUMBRIO_BUILD_UI=OFF -DBUILD_TESTING=OFF -DNUMBRIO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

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
