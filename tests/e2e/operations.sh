#!/usr/bin/env bash
# The design operations in the real program in tmux, on the 3-element sample: a sweep whose
# rows appear with the offered start and increment, a refused and an accepted centre
# frequency with the VSWR column, the printed report, a maximize of the driver whose
# offered length replaces the cell, and a scaling that keeps the spacings.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/e2e/lib.sh"
e2e_init operations

beamlab=$build/src/beamlab
cp "$source/examples/3EL20M.INP" "$E2E_TMP/"
cd "$E2E_TMP"

e2e_start_beamlab "$beamlab"
e2e_load_sample

# Sweep: start offered from the reflector, increment 0.02, 21 rows, default centre 14.200.
e2e_keys F2
e2e_wait_for "Starting Frequency (mHz) ?    14.000"
e2e_keys Enter
e2e_wait_for "Increment (mHz)?     0.020"
e2e_keys Enter
e2e_wait_for "Center VSWR Frequency (mHz)   14.200"
e2e_screen_has "   14.400       7.85       19.81               31.98+j15.18" || e2e_fail "row 21 of the sweep"
e2e_keys BSpace BSpace BSpace BSpace BSpace BSpace 1 4 . 2 1 Enter
e2e_wait_for ">>>>>  UNACCEPTABLE   <<<<<"
e2e_keys 1 4 . 2 Enter
e2e_wait_for "The Normalized Radiation Resistance at  14.200 mHz is =  38.4 Ohms"
e2e_screen_has "   14.200       7.52       26.93               38.37+j1.03          1.00" ||
  e2e_fail "the centre row with its VSWR"
e2e_keys Enter
e2e_wait_for "Hit <ESC>"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"

# Print Results: the page goes to 3EL20M.PRN.
e2e_keys M-o p
e2e_wait_for "Header"
e2e_keys t r i a l Enter
e2e_wait_for "Report printed to 3EL20M.PRN"
grep -q "^TRIAL" 3EL20M.PRN || e2e_fail "the report's header line"
grep -q "Normalized Radiation Resistance at 14.200 mHz" 3EL20M.PRN || e2e_fail "the report's resistance line"
e2e_wait_for "Hit <ESC>" 5
e2e_keys Escape
e2e_wait_for "Hit <ALT>"

# Maximize the driver's gain at 14.2 MHz, then keep the offered length.
e2e_keys M-m g
e2e_wait_for "Director # 1"
e2e_keys Down Enter
e2e_wait_for "Maximizing Frequency (mHz)"
e2e_keys Enter
e2e_wait_for "Lower VSWR Frequency (mHz)"
e2e_keys Enter
e2e_wait_for "Upper VSWR Frequency (mHz)"
e2e_keys Enter
e2e_wait_for "(Y/N) ?" 30
offered=$(e2e_capture | sed -n 's/.*Replace old dimension with *\([0-9.]*\).*/\1/p')
[ -n "$offered" ] || e2e_fail "no dimension offered"
e2e_keys y
e2e_wait_for "Driven               $offered"

# Scale 14.175 -> 28.35 MHz, new diameter 0.5 in., spacings kept.
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_keys M-o s
e2e_wait_for "Current Frequency (mHz)"
e2e_keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace 1 4 . 1 7 5 Enter
e2e_wait_for "New Frequency (mHz)"
e2e_keys 2 8 . 3 5 Enter
e2e_wait_for "New Diameter (in.)"
e2e_keys . 5 Enter
e2e_wait_for "Scale Spacings ?"
e2e_keys Tab Enter
e2e_wait_for "Driven"
e2e_wait_for "14.0000               0.50000"
e2e_screen_has "24.0000               0.50000" || e2e_fail "the director's spacing after scaling"

e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_quit_without_saving 3EL20M.INP
echo "operations scenario passed"
