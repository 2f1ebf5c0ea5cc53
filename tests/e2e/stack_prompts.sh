#!/usr/bin/env bash
# The real program in tmux refuses a stacking spacing below 0 at its prompt (F4, 2 Yagis,
# -.5): the prompt asks again instead of the engine failing that plot and every later
# one-antenna plot; the one-antenna plot then draws.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/e2e/lib.sh"
e2e_init stack_prompts

beamlab=$build/src/beamlab
cp "$source/examples/3EL20M.INP" "$E2E_TMP/"
cd "$E2E_TMP"

# F4 at the offered frequency, the E-plane, then the keys for the number of antennas.
e_plane_plot() {
  e2e_keys F4
  e2e_wait_for "Frequency (mHz)    14.000"
  e2e_keys Enter
  e2e_wait_for "Radiation Pattern"
  e2e_keys e
  e2e_wait_for "Number of Yagis (1-8)"
  e2e_keys "$@"
}

e2e_start_beamlab "$beamlab"
e2e_load_sample

e_plane_plot 2 Enter
e2e_wait_for "Enter spacing between Yagis (W/L)"
e2e_keys - . 5 Enter
sleep 0.5
e2e_screen_has "must be above 0" && e2e_fail "a spacing of -.5 reached the engine"
e2e_screen_has "Enter spacing between Yagis (W/L)" || e2e_fail "the spacing was not asked again"
# Esc goes back to the environment question, no answer there ends the command.
e2e_keys Escape
e2e_wait_for "Enviornment"
e2e_keys Escape
e2e_wait_for "Hit <ESC>"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"

e_plane_plot Enter
e2e_wait_for "FREE SPACE E-PLANE PLOT OF 3 EL YAGI"
e2e_keys Enter
e2e_wait_for "Make Linear Plot"
e2e_keys n
e2e_wait_for "Hit <ESC>"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_quit_without_saving 3EL20M.INP
echo "stack prompts scenario passed"
