#!/usr/bin/env bash
# Run by check-fresh-setup.sh from mmdebstrap's customize hook on a fresh
# Debian root: fresh_root_checks.sh ROOT, with NUMBRIO_CLONE, NUMBRIO_AS
# (user or root) and DISPLAY in the environment.
set -euo pipefail
root=$1
. "$(dirname "$0")/../cli/x_windows.sh"

if [ "$NUMBRIO_AS" = user ]; then
  echo "== a user, pupil, with passwordless sudo"
  chroot "$root" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends --quiet sudo >/dev/null
  chroot "$root" useradd --create-home --shell /bin/bash pupil
  echo 'pupil ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/pupil"
  chmod 440 "$root/etc/sudoers.d/pupil"
  home=/home/pupil
  userspec=pupil:pupil
else
  home=/root
  userspec=root:root
fi
cp -a "$NUMBRIO_CLONE" "$root$home/numbrio"
chroot "$root" chown -R "$userspec" "$home/numbrio"

echo "== ./build.sh run, as $NUMBRIO_AS"
log=$(mktemp)
# chroot and env exec bash, and bash execs build.sh, which execs the program.
chroot --userspec="$userspec" "$root" env -i HOME="$home" PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 DISPLAY="$DISPLAY" bash -c 'cd ~/numbrio && exec ./build.sh run' >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT
failures=0
fail() {
  failures=$((failures + 1))
  echo "FAIL: $*"
}
if window=$(wait_for_window numbrio "$pid" 1800); then
  title=$(xdotool getwindowname "$window")
  [ "$title" = 设置 ] || fail "the first window is '$title', expected 设置"
  echo "the settings window opened"
else
  fail "no window appeared"
  tail -n 40 "$log"
fi
kill "$pid" 2>/dev/null || true

for package in googletest clang libbenchmark-dev xvfb; do
  if chroot "$root" dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
    fail "$package was installed, which only the tests need"
  fi
done
built=$(cd "$root$home/numbrio/build-run" && find . -type f -executable -name 'numbrio*' | sort)
[ "$built" = ./ui/numbrio ] || fail "built more than the program: $built"
[ ! -e "$root$home/numbrio/build" ] || fail "build/ was made as well"
foreign=$(chroot "$root" find "$home/numbrio" ! -user "${userspec%%:*}" | head)
[ -z "$foreign" ] || fail "files that belong to another user: $foreign"

[ "$failures" -eq 0 ] && echo "fresh set-up as $NUMBRIO_AS: all checks passed"
