#!/usr/bin/env bash
# The sweep's plots in the real program in tmux on a VGA display (80 x 50, mode 12) with the
# 46-element example: the Graphics items do nothing before a sweep; after F2 with its
# defaults and a centre frequency, F10 draws the graph of 37 steps, Smith Chart (Normalized)
# puts the centre step in the middle, the arrows move the cursor round, C shows and hides
# the 2:1 circle, F12 saves the chart, and Enter brings back the element table.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/e2e/lib.sh"
e2e_init sweep_plots

cp "$source/examples/46EL70CM.INP" "$E2E_TMP/"
cd "$E2E_TMP"

e2e_start -y 50 "$build/src/beamlab"
e2e_wait_for "Welcome to BEAMLAB 3.0"
e2e_keys c
e2e_wait_for "Type of Monitor"
e2e_keys v
e2e_wait_for "Hit <ALT>"
e2e_keys F7
e2e_wait_for "46EL70CM.INP  "
e2e_keys Enter
e2e_wait_for "Director 44"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"

# No sweep yet: F10 does nothing, and the Smith items cannot be chosen.
e2e_keys F10
sleep 0.5
e2e_screen_has "GAIN, F/B, AND VSWR" && e2e_fail "F10 drew a graph before any sweep"
e2e_keys M-g
e2e_wait_for "Smith Chart (Normalized)"
e2e_keys Down Down Down Enter
sleep 0.5
e2e_screen_has "SMITH CHART" && e2e_fail "a disabled Smith Chart item ran"
e2e_keys Escape Escape
e2e_wait_for "Hit <ALT>"

e2e_keys F2
e2e_wait_for "Starting Frequency (mHz) ?"
e2e_keys Enter
e2e_wait_for "Increment (mHz)?"
e2e_keys Enter
e2e_wait_for "Center VSWR Frequency (mHz)" 120
e2e_keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace 434.5 Enter
e2e_wait_for "The Normalized Radiation Resistance at 434.500 mHz"
e2e_keys Enter
e2e_wait_for "Hit <ESC>"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"

e2e_keys F10
e2e_wait_for "GAIN, F/B, AND VSWR vs. FREQUENCY"
# Steps 1, 21 and 37 of 0.025 MHz from 434 under the left edge, the centre and the right edge.
e2e_capture | grep -qE '^ 434\.000 +434\.500 +434\.900' || e2e_fail "the frequency labels of 37 steps"
e2e_screen_has "FILE:  46EL70CM" || e2e_fail "the file caption"
e2e_keys Enter
e2e_wait_for "Hit <ESC>"
e2e_screen_has "GAIN, F/B" && e2e_fail "the graph stayed"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"

e2e_keys M-g
e2e_wait_for "Smith Chart (Normalized)"
e2e_keys Down Down Down Enter
e2e_wait_for "SMITH CHART OF 46EL70CM YAGI"
e2e_screen_has "MATCHED AND NORMALIZED TO  37.0Ω" || e2e_fail "the normalization line"
e2e_screen_has "NORMALIZED = 434.500 MHZ" || e2e_fail "the centre frequency"
e2e_screen_has "CURSOR = 434.000 MHZ" || e2e_fail "the cursor's first frequency"
e2e_keys Down
e2e_wait_for "CURSOR = 435.125 MHZ"
e2e_keys Up Up
e2e_wait_for "CURSOR = 434.025 MHZ"
e2e_keys c c c
sleep 0.5
e2e_screen_has "PRESS <C> TO TOGGLE" && e2e_fail "the key prompt stayed after C"
e2e_keys F12
e2e_wait_for "Saved 46EL70CM-smith.png"
[ -s 46EL70CM-smith.png ] || e2e_fail "no hard copy"
e2e_keys Enter
e2e_wait_for "Hit <ESC>"
e2e_screen_has "Director 44" || e2e_fail "the element table did not come back"
e2e_screen_has "SMITH CHART" && e2e_fail "the chart's text stayed"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_quit_without_saving 46EL70CM.INP
echo "sweep_plots: ok"
