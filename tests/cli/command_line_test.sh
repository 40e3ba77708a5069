#!/usr/bin/env bash
# Runs the program with various command lines and no display at all, and
# checks what a user sees: command_line_test.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2

usage="^Usage: numbrio "
try="Try 'numbrio --help' for more information.\$"
failures=0

# expect NAME STATUS STDOUT STDERR [ARGUMENT...]
# STDOUT and STDERR are extended regular expressions ('' wants no output at
# all); STATUS is a number, or "qt" for Qt's own refusal to start (anything
# but 0, and not the usage error 2).
expect() {
  local name=$1 status=$2 out_re=$3 err_re=$4
  shift 4
  local out err rc
  out=$(mktemp)
  err=$(mktemp)
  # The braces keep bash's own "Aborted" note out of the log.
  { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 60 "$program" "$@" >"$out" 2>"$err"; } 2>/dev/null
  rc=$?
  local problems=()
  if [ "$status" = qt ]; then
    if [ "$rc" -eq 0 ] || [ "$rc" -eq 2 ] || [ "$rc" -eq 124 ]; then
      problems+=("exit status $rc, expected Qt's own failure")
    fi
  elif [ "$rc" -ne "$status" ]; then
    problems+=("exit status $rc, expected $status")
  fi
  for stream in out err; do
    local file=${!stream} re
    [ "$stream" = out ] && re=$out_re || re=$err_re
    if [ -z "$re" ]; then
      [ -s "$file" ] && problems+=("std$stream not empty")
    elif ! grep -Eq -- "$re" "$file"; then
      problems+=("std$stream does not match /$re/")
    fi
  done
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok   $name"
  else
    failures=$((failures + 1))
    echo "FAIL $name: numbrio $*"
    printf '     %s\n' "${problems[@]}"
    sed 's/^/     stdout: /' "$out"
    sed 's/^/     stderr: /' "$err"
  fi
  rm -f "$out" "$err"
}

expect "--help prints the usage" 0 "$usage" '' --help
expect "-h prints the usage" 0 "$usage" '' -h
expect "--version prints the version" 0 "^numbrio ${version//./\\.}\$" '' --version
expect "--help after Qt's options" 0 "$usage" '' -platform xcb -style=Fusion -reverse --help
expect "a Qt option's value is not read as an option" 0 "^numbrio " '' \
  -qwindowtitle --frobnicate --version
expect "an unknown long option" 2 '' "^numbrio: unknown option '--frobnicate'\$" --frobnicate
expect "an unknown short option" 2 '' "^numbrio: unknown option '-x'\$" -x
expect "the usage error points at --help" 2 '' "$try" --frobnicate
expect "an unknown option before --help" 2 '' "unknown option '--frobnicate'" --frobnicate --help
expect "an argument that is no option" 2 '' "^numbrio: unexpected argument 'drill.txt'\$" drill.txt
expect "a Qt option without its value" 2 '' "^numbrio: '-platform' needs a value\$" -platform
expect "-platform reaches Qt" qt '' 'Qt platform plugin "no-such-platform"' \
  -platform no-such-platform
expect "--platform reaches Qt" qt '' 'Qt platform plugin "no-such-platform"' \
  --platform no-such-platform
expect "Qt's options together reach Qt" qt '' 'Qt platform plugin "no-such-platform"' \
  -style=Fusion -reverse -qwindowgeometry 400x300 -platform no-such-platform

# The presets of a class's launcher.
expect "--help lists the presets" 0 "--kinds K +kinds of question: addsub, muldiv or all" '' --help
presets=(--min 0 --max 20 --seconds 5 --kinds muldiv --count 20)
no_display='could not connect to display|no Qt platform plugin'
expect "presets go on to open the windows" qt '' "$no_display" "${presets[@]}"
expect "presets joined with '='" qt '' "$no_display" --count=20 --kinds=all
expect "a negative minimum is a value" qt '' "$no_display" --min -5 --max=-1
bad="^numbrio: invalid value "
expect "too few seconds" 2 '' "${bad}'0' for --seconds: less than 1 second per question\$" \
  --seconds 0
expect "no question" 2 '' "${bad}'0' for --count: fewer than 1 question\$" --count=0
expect "too many questions" 2 '' "${bad}'100001' for --count: more than 100000 questions\$" \
  --count 100001
expect "unknown kinds" 2 '' "${bad}'sums' for --kinds: not addsub, muldiv or all\$" --kinds sums
expect "a minimum that is no number" 2 '' "${bad}'abc' for --min: not a whole number" --min abc
expect "a maximum beyond the range" 2 '' "${bad}'2147483648' for --max: not a whole number" \
  --max 2147483648
expect "a drill longer than the countdown holds" 2 '' \
  "^numbrio: '--count=100000' with '--seconds=30000': longer than 2147483647 seconds in all\$" \
  --count 100000 --seconds 30000
expect "the most seconds for one question" qt '' "$no_display" --count 1 --seconds 2147483647
expect "a bad preset points at --help" 2 '' "$try" "${presets[@]}" --seconds -1
expect "a preset without its value" 2 '' "^numbrio: '--count' needs a value\$" --count
expect "a preset takes two dashes" 2 '' "^numbrio: unknown option '-min'\$" -min 0

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
