#!/usr/bin/env bash
# Runs a Windows program under wine in a prefix of its own beside the build
# (made on first use, which takes a few seconds), without wine's debug output
# but with its errors, which ctest shows when a test fails.
# wine.sh PROGRAM.exe [ARGUMENT]...
set -euo pipefail
export WINEPREFIX=${NUMBRIO_WINEPREFIX:-$PWD/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all,err+all}
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
exec "$wine" "$@"
