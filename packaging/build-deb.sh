#!/usr/bin/env bash
# Builds the Debian package with Debian's compiler and hardening flags:
#   packaging/build-deb.sh [BUILD_DIR]      (default build-deb)
# and prints the path of the .deb. Needs dpkg-dev besides the build tools.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}

eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# CMake reads no CPPFLAGS, and _FORTIFY_SOURCE lives there.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DNUMBRIO_BUILD_BENCHMARKS=OFF \
  "-DCMAKE_CXX_FLAGS=$CPPFLAGS $CXXFLAGS" "-DCMAKE_EXE_LINKER_FLAGS=$LDFLAGS" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
# cpack says "CPack: - package: PATH generated."
(cd "$build" && cpack -G DEB) | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p'
