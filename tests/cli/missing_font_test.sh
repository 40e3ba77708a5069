#!/usr/bin/env bash
# Gives the program private font configurations, as on bare systems, and
# checks that it refuses to start where no font draws its windows' texts: a
# message on stderr naming the package that brings the font, exit status 1,
# no window. With the CJK fonts added it starts as usual.
# missing_font_test.sh PROGRAM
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

# write_config NAME FOLDER...: a font configuration, $work/NAME.conf, that
# knows only FOLDERs.
write_config() {
  local file=$work/$1.conf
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
cjk=$(fc-list -f '%{file}\n' :lang=zh-cn 2>/dev/null | head -n1)
if [ -z "$cjk" ]; then
  echo "FAIL: no font with Chinese characters installed to compare with"
  exit 1
fi
mkdir "$work/empty"
write_config no-cjk "${latin[@]}"
write_config no-fonts "$work/empty"
write_config cjk "${latin[@]}" "$(dirname "$cjk")"
if [ -n "$(FONTCONFIG_FILE=$work/no-cjk.conf fc-list :lang=zh-cn)" ]; then
  echo "FAIL: the configuration without CJK fonts still has one"
  exit 1
fi
if [ -n "$(FONTCONFIG_FILE=$work/no-fonts.conf fc-list)" ]; then
  echo "FAIL: the configuration without fonts still has one"
  exit 1
fi

# start CONFIG: starts the program in the background with that font configuration.
start() {
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM FONTCONFIG_FILE="$work/$1.conf" \
    "$program" >"$log" 2>&1 &
  pid=$!
}

# The configurations on which it must refuse: with neither a Chinese font nor
# any font at all would every caption be drawn as boxes.
refusals=(
  "no-cjk   without a CJK font"
  "no-fonts without any font"
)
for refusal in "${refusals[@]}"; do
  read -r config name <<<"$refusal"
  start "$config"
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
  report "refused $name" "$problem"
done

start cjk
problem=
if ! window=$(wait_for_window numbrio "$pid"); then
  problem="no window appeared"
elif [ "$(xdotool getwindowname "$window")" != 设置 ]; then
  problem="the window '$(xdotool getwindowname "$window")' appeared, not the settings window"
fi
report "started with $(basename "$cjk")" "$problem"

[ "$failures" -eq 0 ]
