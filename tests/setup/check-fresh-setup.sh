#!/usr/bin/env bash
# Follows the README's set-up on a fresh Debian 12 root that mmdebstrap builds
# from Debian's mirror: a fresh clone of the committed project runs
# `./build.sh run`, by default as a user with passwordless sudo, or as root.
# The settings window must open on an X server; only the program's packages
# may be installed and only the program built; and with a user, nothing in
# the clone may belong to root afterwards.
#   tests/setup/check-fresh-setup.sh [user|root]
# Needs root, mmdebstrap, Xvfb and xdotool; builds the program, so it takes
# several minutes.
set -euo pipefail
as=${1:-user}
case "$as" in user | root) ;; *) echo "usage: $0 [user|root]" >&2; exit 2 ;; esac
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root, for mmdebstrap and chroot" >&2; exit 1; }
repo=$(cd "$(dirname "$0")/../.." && pwd)

clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
git clone --quiet "$repo" "$clone/numbrio"

export NUMBRIO_CLONE=$clone/numbrio NUMBRIO_AS=$as
exec "$repo/tests/with_x_server.sh" \
  mmdebstrap --variant=apt --quiet \
  --customize-hook="\"$repo/tests/setup/fresh_root_checks.sh\" \"\$1\"" \
  bookworm /dev/null
