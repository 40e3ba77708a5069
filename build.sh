#!/usr/bin/env bash
# Installs what Numbrio needs on Debian 12, builds it, and either starts the
# program (./build.sh run [OPTION]...), runs every test (./build.sh test), runs
# the quick tier of tests alone (./build.sh quick), or builds the browser
# version and serves it (./build.sh web).
# Run it as yourself: it calls sudo for apt-get only. As root it needs no sudo.
set -euo pipefail
cd "$(dirname "$0")"

# What the program needs to build and to run.
run_packages=(
  cmake make g++ pkg-config
  libfast-float-dev libfmt-dev
  qt6-base-dev libgl-dev
  fonts-noto-cjk fonts-liberation fonts-dejavu-core
)

# What the browser version needs to build (Emscripten's optimiser needs
# node-acorn) and to be served.
web_packages=(
  cmake make emscripten nodejs node-acorn python3
)

# What the tests, benchmarks, fuzz targets, package checks and the builds of
# the core by other toolchains (libc++, mingw-w64 with wine, and Emscripten
# from the browser version's packages) need besides.
test_packages=(
  googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev libxdamage-dev
  xvfb xauth openbox xdotool x11-apps weston xwayland qt6-wayland
  at-spi2-core dbus dbus-x11 python3-pyatspi gir1.2-atspi-2.0 orca qt6ct fontconfig
  desktop-file-utils appstream dpkg-dev file lintian mmdebstrap uidmap
  libc++-14-dev libc++abi-14-dev g++-mingw-w64-x86-64-posix wine64
  chromium firefox-esr npm clang-format
)

install_missing() {
  local missing=()
  for package in "$@"; do
    # A Node.js from elsewhere (NodeSource's, say) brings its own npm and
    # conflicts with Debian's package of it.
    [ "$package" = npm ] && command -v npm >/dev/null && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "build.sh: installing ${missing[*]} needs root; install sudo or run this as root" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  # sudo drops DEBIAN_FRONTEND from the environment; env hands it on.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# The project's C++ files, NUL-separated: git's list in a clone, else a search
# of the source folders (an unpacked archive).
cpp_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h'
  else
    find bench design engine fuzz rules tests ui web \( -name '*.cpp' -o -name '*.h' \) -print0
  fi
}

# An earlier `sudo ./build.sh` leaves a build folder that only root can write.
check_writable() {
  if [ -e "$1" ] && [ ! -w "$1" ]; then
    echo "build.sh: $1/ belongs to another user; remove it with: sudo rm -rf $1" >&2
    exit 1
  fi
}

case "${1:-}" in
  run)
    shift
    install_missing "${run_packages[@]}"
    # Only the program, in a folder of its own: no tests, benchmarks or fuzz targets.
    check_writable build-run
    cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DBUILD_TESTING=OFF -DNUMBRIO_BUILD_BENCHMARKS=OFF
    cmake --build build-run -j"$(nproc)" --target numbrio
    exec build-run/ui/numbrio "$@"
    ;;
  test)
    install_missing "${run_packages[@]}" "${web_packages[@]}" "${test_packages[@]}"
    # The browser tests' driver, at the versions of the lock file.
    if [ ! tests/web/node_modules -nt tests/web/package-lock.json ]; then
      (cd tests/web && npm ci --no-audit --no-fund)
    fi
    # Every C++ file keeps the project's layout (.clang-format); the generated
    # code-page table turns the formatter off itself.
    cpp_sources | xargs -0 clang-format --dry-run --Werror
    check_writable build
    # The quick tier first (CMakePresets.json): a fault in the rules, the
    # engine or the windows stops the run before the long builds and tests.
    cmake --preset default
    cmake --build --preset quick -j"$(nproc)"
    ctest --preset quick -j"$(nproc)"
    cmake --build --preset full -j"$(nproc)"
    ctest --preset rest -j"$(nproc)"
    ;;
  quick)
    install_missing "${run_packages[@]}" googletest libgtest-dev
    check_writable build
    cmake --preset default
    cmake --build --preset quick -j"$(nproc)"
    ctest --preset quick -j"$(nproc)"
    ;;
  web)
    install_missing "${web_packages[@]}"
    check_writable build-web
    export NODE_PATH=/usr/share/nodejs
    # The header-only libraries the rules use are the system's (fast_float,
    # fmt); Emscripten's toolchain would look for headers in its own root only.
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
      -DBUILD_TESTING=OFF -DNUMBRIO_BUILD_BENCHMARKS=OFF \
      -DNUMBRIO_FAST_FLOAT_INCLUDE=/usr/include -DNUMBRIO_FMT_INCLUDE=/usr/include
    cmake --build build-web -j"$(nproc)"
    # Any static web server can serve this folder; Python's is at hand.
    echo "Numbrio: http://127.0.0.1:8080/ (the site is build-web/web/site; Ctrl+C stops the server)"
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/web/site
    ;;
  *)
    echo "usage: $0 run [OPTION]...|test|quick|web" >&2
    exit 2
    ;;
esac
