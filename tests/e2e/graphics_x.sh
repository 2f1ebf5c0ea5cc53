#!/usr/bin/env bash
# Graphics, Display Antenna as pictures, in xterm as a VT340 (sixel) and in kitty (kitty
# images) on a virtual X display, through scripts/screenshots.sh: the drawing's yellow boom
# is on the screen, F12 wrote the hard copy, and Enter brought back the blue element table.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# The share of the picture's pixels that have colour $2, give or take the rounding of
# sixel's percentages.
share() { convert "$1" -fuzz 2% -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean]' info:; }
more_than() { awk -v value="$1" -v least="$2" 'BEGIN { exit !(value > least) }'; }

bash "$source/scripts/screenshots.sh" "$shots" "$build" xterm kitty >"$shots/log" 2>&1 ||
  { cat "$shots/log" >&2; echo "FAIL: the screenshots could not be made" >&2; exit 1; }
for terminal in xterm kitty; do
  for picture in plot notice table hardcopy; do
    [ -s "$shots/$terminal-$picture.png" ] || { echo "FAIL: $terminal: no $picture picture" >&2; exit 1; }
  done
  more_than "$(share "$shots/$terminal-plot.png" '#FFFF55')" 0.0005 ||
    { echo "FAIL: $terminal: the drawing's yellow is not on the screen" >&2; exit 1; }
  more_than "$(share "$shots/$terminal-table.png" '#0000AA')" 0.2 ||
    { echo "FAIL: $terminal: the element table did not come back" >&2; exit 1; }
  more_than "$(share "$shots/$terminal-table.png" '#FFFF55')" 0.0005 &&
    { echo "FAIL: $terminal: the drawing stayed over the table" >&2; exit 1; }
done
echo "graphics_x: ok"
