#!/usr/bin/env bash
# Graphics, Display Antenna in the real program in tmux: the drawing as braille cells with
# its labels as characters, F12 writing a hard copy that holds the same picture (and a second
# one beside it, never over it), and Enter back to the element table.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/e2e/lib.sh"
e2e_init graphics

cp "$source/examples/3EL20M.INP" "$E2E_TMP/"
cd "$E2E_TMP"

e2e_start_beamlab "$build/src/beamlab"
e2e_load_sample

e2e_keys M-g
e2e_wait_for "Display Antenna"
e2e_keys Up Enter
e2e_wait_for "ELEMENT POSITION (FT.)"
for label in "CG =  12.62 FT." "BEAMLAB 3.0" "REF" "DE" "D1" "14.00" "24.00"; do
  e2e_screen_has "$label" || e2e_fail "the label $label"
done
e2e_capture | grep -qF '⢸' || e2e_fail "no braille dots (the element lines)"
[ "$(e2e_format '#{alternate_on}')" = 1 ] || e2e_fail "the program left the alternate screen"

e2e_keys F12
e2e_wait_for "Saved 3EL20M-antenna.png"
e2e_keys C-p
e2e_wait_for "Saved 3EL20M-antenna-2.png"
"$build/src/beamlab-cli" plot antenna 3EL20M.INP --freq 14 --mode 2 -o cli.png  # CGA: mode 2
cmp -s 3EL20M-antenna.png cli.png || e2e_fail "the hard copy differs from beamlab-cli's picture"
cmp -s 3EL20M-antenna.png 3EL20M-antenna-2.png || e2e_fail "the two hard copies differ"

e2e_keys Enter
e2e_wait_for "Hit <ESC>"
e2e_screen_has "Director  1          31.0000               24.0000               1.00000" || e2e_fail "the element table"
e2e_screen_has "ELEMENT POSITION" && e2e_fail "the plot's text stayed"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_quit_without_saving 3EL20M.INP
echo "graphics: ok"
