#!/usr/bin/env bash
# Makes the wine prefix that the window tests of the Windows build copy,
# once: a prefix holds wine's Windows folder, about 700 MB, and takes some
# seconds to make. Fails first if the program is not there to test.
#   tests/window/wine-prefix.sh DIR EXE
set -euo pipefail
dir=$1 exe=$2
[[ -f $exe ]] || { echo "no $exe to test under wine: make windows builds it (make test does)" >&2; exit 1; }
[[ -f $dir/hslview-ready ]] && exit 0
rm -rf "$dir"
# No display: wineboot shows nothing; no search for the .NET and HTML
# add-ons, which the program does not use.
env -u DISPLAY WINEPREFIX="$dir" WINEDLLOVERRIDES="mscoree=d;mshtml=d" WINEDEBUG=-all wineboot -i
WINEPREFIX="$dir" wineserver -w
touch "$dir/hslview-ready"
