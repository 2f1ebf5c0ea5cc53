#!/usr/bin/env bash
# The pattern plots in the real program in tmux, on the 3-element sample: F4 with the offered
# frequency, the E-plane and one antenna gives the free-space polar plot; Enter leaves it and
# YES shows the linear plot of the same pattern, where S switches to +-30 degrees and Z shows
# and hides the -13 dB line; another key and NO return to the element table. Then the
# H-plane over ground with three antennas: three heights on rows 12 to 14, the half-circle
# plot with the heights, and no second plot offered.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/e2e/lib.sh"
e2e_init pattern_plots

beamlab=$build/src/beamlab
cp "$source/examples/3EL20M.INP" "$E2E_TMP/"
cd "$E2E_TMP"

# Row N (from 1) of the screen.
row() { e2e_capture | sed -n "${1}p"; }

e2e_start_beamlab "$beamlab"
e2e_load_sample

# The free-space polar plot, then the linear plot of the same pattern.
e2e_keys F4
e2e_wait_for "Polar Plot"
e2e_wait_for "Frequency (mHz)    14.000"
e2e_keys Enter
e2e_wait_for "Radiation Pattern"
e2e_keys e
e2e_wait_for "Number of Yagis (1-8)"
e2e_keys Enter
e2e_wait_for "FREE SPACE E-PLANE PLOT OF 3 EL YAGI"
e2e_wait_for "USE <PRT SCR> FOR HARD COPY"
e2e_screen_has "270" || e2e_fail "270 under the free-space circle"
e2e_screen_has "14.000 MHZ" || e2e_fail "the frequency"
e2e_wait_for "BEAMLAB 3.0 BY BEAMLAB TEAM" 5
e2e_keys Enter
e2e_wait_for "Make Linear Plot"
e2e_keys y
e2e_wait_for "E-PLANE PLOT - FREQUENCY =  14.000 MHZ"
e2e_screen_has "-150" || e2e_fail "the full view's angle labels"
e2e_keys s
e2e_wait_for "-25"
e2e_screen_has "-150" && e2e_fail "S: the +-30 degree view"
e2e_keys z
e2e_wait_for "-13"
e2e_keys z
deadline=$((SECONDS + 5))
while e2e_screen_has "-13"; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "Z again: the -13 dB labels stay"
  sleep 0.05
done
e2e_keys q
e2e_wait_for "Make Polar Plot"
e2e_keys n
e2e_wait_for "Hit <ESC>"
e2e_wait_for "Reflector            35.0000"

# Three antennas over ground: the heights one per row, the half circle, no second plot.
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_keys F4
e2e_wait_for "Frequency (mHz)"
e2e_keys Enter
e2e_wait_for "Radiation Pattern"
e2e_keys h
e2e_wait_for "Number of Yagis (1-8)"
e2e_keys 3 Enter
e2e_wait_for "Enviornment"
e2e_keys g
e2e_wait_for "Height in W/L Yagi # 1"
row 12 | grep -qF "Height in W/L Yagi # 1" || e2e_fail "the first height on row 12"
e2e_keys 1 Enter
e2e_wait_for "Height in W/L Yagi # 2"
row 13 | grep -qF "Height in W/L Yagi # 2" || e2e_fail "the second height on row 13"
e2e_keys 1 . 5 Enter
e2e_wait_for "Height in W/L Yagi # 3"
row 14 | grep -qF "Height in W/L Yagi # 3" || e2e_fail "the third height on row 14"
e2e_keys 2 Enter
e2e_wait_for "H-PLANE PLOT OF 3 STACKED 3 EL YAGIS"
e2e_wait_for "HEIGHT W/L"
for height in 1.000 1.500 2.000; do e2e_screen_has "$height" || e2e_fail "the height $height"; done
e2e_screen_has "AT ELEVATION" || e2e_fail "the elevation of the maximum"
e2e_screen_has "270" && e2e_fail "no 270 over ground"
e2e_keys Enter
e2e_wait_for "Hit <ESC>"
e2e_wait_for "Reflector            35.0000"
e2e_screen_has "Make " && e2e_fail "no second plot over ground"

e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_quit_without_saving 3EL20M.INP
echo "pattern plots scenario passed"
