#!/usr/bin/env bash
# Installs the Debian package with apt into a clean Debian 12 root that
# mmdebstrap builds from Debian's mirror, and checks in that root that
# `numbrio --version` runs and that the settings window opens on an X server
# with its Chinese text in the Noto CJK fonts:
#   packaging/check-clean-install.sh [DEB]
# Without DEB it builds one with packaging/build-deb.sh. With SCREENSHOT=FILE.png
# it keeps a picture of the window. Needs mmdebstrap, Xvfb, xdotool, xwd and
# convert, and root or a user whom mmdebstrap's unshare mode serves.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

deb=${1:-}
[ -n "$deb" ] || deb=$("$here/build-deb.sh")
deb=$(realpath "$deb")
# mmdebstrap mounts inside the root: as root it needs the right to mount, as
# a user its unshare mode needs a user namespace, subordinate ids and
# newuidmap (Debian's uidmap).
if [ "$(id -u)" -eq 0 ]; then
  can_build_root() { unshare --mount true; }
else
  can_build_root() {
    grep -q "^$(id -un):" /etc/subuid && command -v newuidmap &&
      unshare --user --map-root-user true
  }
fi
if ! can_build_root >/dev/null 2>&1; then
  echo "mmdebstrap cannot build a root here (no right to mount, or no subordinate ids" \
    "or newuidmap for a user): skipped"
  exit 77
fi

# The root comes from Debian's mirror. Where it cannot be reached (no network,
# a proxy missing), there is nothing to check against: skip rather than fail.
# apt's own download helper goes through apt's proxy settings, as mmdebstrap
# does.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
if ! timeout 120 /usr/lib/apt/apt-helper -o APT::Sandbox::User="$(id -un)" \
  -o Acquire::http::Timeout=30 download-file \
  http://deb.debian.org/debian/dists/bookworm/Release "$probe/Release" >/dev/null 2>&1; then
  echo "Debian's mirror http://deb.debian.org/debian cannot be reached: skipped"
  exit 77
fi
rm -rf "$probe"
trap - EXIT

# The root is built in a temporary folder and checked from mmdebstrap's
# customize hook, which runs on the finished root; mmdebstrap then removes it.
export NUMBRIO_DEB=$deb SCREENSHOT=${SCREENSHOT:-}
exec "$here/../tests/with_x_server.sh" \
  mmdebstrap --variant=apt --quiet \
  --customize-hook="\"$here/clean_root_checks.sh\" \"\$1\"" \
  bookworm /dev/null
