#!/usr/bin/env bash
# Gives the program a private font configuration without any font that has
# the Chinese characters, as on a bare system, and checks that it refuses to
# start: a message on stderr naming the package that brings the font, exit
# status 1, no window. With the CJK fonts added to the same configuration it
# starts as usual. missing_font_test.sh PROGRAM
# Run it under with_x_server.sh, which sets DISPLAY.
set -uo pipefail
program=$1
. "$(dirname "$0")/x_windows.sh"

fonts=/usr/share/fonts
work=$(mktemp -d)
log=$work/log
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
report() {  # NAME PROBLEM (empty when all is well)
  if [ -z "$2" ]; then
    echo "ok   $1"
  else
    failures=$((failures + 1))
    echo "FAIL $1: $2"
    sed 's/^/     numbrio: /' "$log"
  fi
}

# write_config FILE FOLDER...: a font configuration that knows only FOLDERs.
write_config() {
  local file=$1
  shift
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    for folder in "$@"; do echo "  <dir>$folder</dir>"; done
    echo "  <cachedir>$work/cache</cachedir>"
    echo '</fontconfig>'
  } >"$file"
}

latin=("$fonts/truetype/dejavu" "$fonts/truetype/liberation")
write_config "$work/latin.conf" "${latin[@]}"
cjk=$(fc-list -f '%{file}\n' :lang=zh-cn 2>/dev/null | head -n1)
if [ -z "$cjk" ]; then
  echo "FAIL: no font with Chinese characters installed to compare with"
  exit 1
fi
write_config "$work/cjk.conf" "${latin[@]}" "$(dirname "$cjk")"
if [ -n "$(FONTCONFIG_FILE=$work/latin.conf fc-list :lang=zh-cn)" ]; then
  echo "FAIL: the configuration without CJK fonts still has one"
  exit 1
fi

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM FONTCONFIG_FILE="$work/latin.conf" \
  "$program" >"$log" 2>&1 &
pid=$!
problem=
if ! wait_for_exit "$pid"; then
  problem="still running"
elif [ "$exit_status" -ne 1 ]; then
  problem="exit status $exit_status, expected 1"
fi
pid=
grep -q "^numbrio: cannot start: no installed font has the Chinese characters" "$log" ||
  problem+=" no message on stderr"
grep -q "apt-get install fonts-noto-cjk" "$log" || problem+=" the package is not named"
report "refused without a CJK font" "$problem"

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM FONTCONFIG_FILE="$work/cjk.conf" \
  "$program" >"$log" 2>&1 &
pid=$!
problem=
if ! window=$(wait_for_window numbrio "$pid"); then
  problem="no window appeared"
elif [ "$(xdotool getwindowname "$window")" != 设置 ]; then
  problem="the window '$(xdotool getwindowname "$window")' appeared, not the settings window"
fi
report "started with $(basename "$cjk")" "$problem"

[ "$failures" -eq 0 ]
