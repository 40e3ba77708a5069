#!/usr/bin/env bash
# Run by check-clean-install.sh from mmdebstrap's customize hook on a clean
# Debian root: clean_root_checks.sh ROOT, with NUMBRIO_DEB, DISPLAY and
# optionally SCREENSHOT in the environment.
set -euo pipefail
root=$1
. "$(dirname "$0")/../tests/cli/x_windows.sh"

# A clean environment, as a login would give.
in_root=(chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8)

echo "== apt-get install numbrio, without recommended packages"
cp "$NUMBRIO_DEB" "$root/tmp/numbrio.deb"
"${in_root[@]}" DEBIAN_FRONTEND=noninteractive \
  apt-get install --yes --no-install-recommends --quiet /tmp/numbrio.deb
rm "$root/tmp/numbrio.deb"

echo "== numbrio --version"
expected="numbrio $(dpkg-deb --field "$NUMBRIO_DEB" Version)"
version=$("${in_root[@]}" numbrio --version)
if [ "$version" != "$expected" ]; then
  echo "FAIL: numbrio --version printed '$version', expected '$expected'"
  exit 1
fi
echo "$version"

echo "== the settings window on $DISPLAY"
log=$(mktemp)
# chroot and env exec the program, so $! is its process.
"${in_root[@]}" DISPLAY="$DISPLAY" numbrio >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT
if ! window=$(wait_for_window numbrio "$pid"); then
  echo "FAIL: no window appeared"
  cat "$log"
  exit 1
fi
title=$(xdotool getwindowname "$window")
if [ "$title" != 设置 ]; then
  echo "FAIL: the first window is '$title', expected 设置"
  exit 1
fi

# Drawn when its picture stops changing once the CJK font is open. The
# root's own /proc shows the program under the pid that $! gave, also when
# mmdebstrap runs in a pid namespace of its own.
fonts() { grep -o '/usr/share/fonts/[^ ]*' "$root/proc/$pid/maps" | sort -u; }
previous=
for _ in $(seq 600); do
  if fonts | grep -q NotoSansCJK; then
    picture=$(xwd -id "$window" -silent | md5sum)
    [ "$picture" = "$previous" ] && break
    previous=$picture
  fi
  sleep 0.1
done
echo "fonts the program has open:"
fonts | sed 's/^/  /'
if ! fonts | grep -q NotoSansCJK; then
  echo "FAIL: the Noto Sans CJK font is not in use"
  exit 1
fi
if [ -n "${SCREENSHOT:-}" ]; then
  xwd -id "$window" -silent | convert xwd:- "$SCREENSHOT"
  echo "picture of the window: $SCREENSHOT"
fi
echo "clean install: all checks passed"
