#!/usr/bin/env bash
# Installs what Numbrio needs on Debian 12, builds it, and either starts the
# program (./build.sh run) or runs every test (./build.sh test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev libxdamage-dev
  googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  fonts-noto-cjk fonts-liberation fonts-dejavu-core
  xvfb xauth openbox
  at-spi2-core dbus dbus-x11 python3-pyatspi gir1.2-atspi-2.0
  desktop-file-utils appstream dpkg-dev file
)

install_missing() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j"$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build
    exec build/ui/numbrio
    ;;
  test)
    install_missing
    build
    cd build
    ctest --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
