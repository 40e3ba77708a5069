#!/usr/bin/env bash
# Builds the rules and the engine with their tests by another toolchain, in a
# build folder of their own, and runs the tests there (under wine or Node
# where the programs are not native). GoogleTest is compiled from its sources
# by the same toolchain.
#   build_and_test.sh libcxx|mingw|emscripten SOURCE_DIR BUILD_DIR FAST_FLOAT_INCLUDE FMT_INCLUDE
# Exits 77 (skipped) when the toolchain is not installed.
set -euo pipefail
toolchain=$1 source=$2 build=$3 fast_float=$4 fmt=$5
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "$toolchain: $1 not installed; skipped" >&2
  exit 77
}
need() { command -v "$1" >/dev/null || skip "$1 (${2:-$1})"; }

args=(
  -DCMAKE_BUILD_TYPE=Release
  -DNUMBRIO_BUILD_UI=OFF -DNUMBRIO_BUILD_BENCHMARKS=OFF -DNUMBRIO_FUZZ_TEST=OFF
  -DNUMBRIO_CROSS_TESTS=OFF
  -DNUMBRIO_GTEST_SOURCE=/usr/src/googletest
  -DNUMBRIO_FAST_FLOAT_INCLUDE="$fast_float" -DNUMBRIO_FMT_INCLUDE="$fmt"
)
[ -d /usr/src/googletest ] || skip "GoogleTest's sources (googletest)"
if command -v ccache >/dev/null; then
  args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
configure=(cmake)
case "$toolchain" in
  libcxx)
    need clang++ clang
    [ -e /usr/lib/llvm-14/lib/libc++.so ] || [ -e /usr/lib/x86_64-linux-gnu/libc++.so ] ||
      skip "libc++ (libc++-14-dev libc++abi-14-dev)"
    args+=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
           -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++)
    ;;
  mingw)
    need x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
    [ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null || skip "wine (wine64)"
    args+=(-DCMAKE_TOOLCHAIN_FILE="$here/mingw.cmake")
    export NUMBRIO_WINEPREFIX=$build/wineprefix
    ;;
  emscripten)
    need em++ emscripten
    need node nodejs
    # Emscripten's optimiser needs Debian's node-acorn, which Node does not
    # look for in Debian's own module folder.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    # A synchronous start, which is what runs under Node 20; memory that grows
    # for the tests' long texts; main's status as the exit status.
    args+=(-DCMAKE_EXE_LINKER_FLAGS="-sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")
    # Plain node: the toolchain's default adds options that Node 20 refuses.
    args+=(-DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)")
    configure=(emcmake cmake)
    ;;
  *)
    echo "usage: $0 libcxx|mingw|emscripten SOURCE_DIR BUILD_DIR FAST_FLOAT_INCLUDE FMT_INCLUDE" >&2
    exit 2
    ;;
esac

"${configure[@]}" -S "$source" -B "$build" "${args[@]}" >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j2 --target numbrio_rules_tests numbrio_engine_tests
cd "$build"
if [ "$toolchain" = mingw ]; then
  # Make wine's prefix and let everything its first start leaves running
  # finish, before the first test: a test started while that settles can
  # fail before it runs (seen once in a busy full run: the engine tests
  # failed in 0.01 s with no output).
  WINEDEBUG=-all "$here/wine.sh" wineboot --init
  wineserver=/usr/lib/wine/wineserver64
  [ -x "$wineserver" ] || wineserver=$(command -v wineserver)
  WINEPREFIX=$NUMBRIO_WINEPREFIX "$wineserver" -w
fi
ctest --output-on-failure
