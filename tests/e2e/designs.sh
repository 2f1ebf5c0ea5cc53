#!/usr/bin/env bash
# Designs in the real program in tmux: a new design typed into the element table, Save As
# and the file it writes, the load list, the overwrite question, changing directory to the
# sample designs, a directory that does not exist, a two-element design whose element 1 is
# a director, and the offer to save when leaving.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/e2e/lib.sh"
e2e_init designs

beamlab=$build/src/beamlab
mkdir "$E2E_TMP/work"
cp -r "$source/examples" "$E2E_TMP/work/examples"
cd "$E2E_TMP/work"

# Types each argument, waiting for the field to take it before the next.
type_cells() {
  for key in "$@"; do
    e2e_keys -- "$key"
    sleep 0.1
  done
}

e2e_start_beamlab "$beamlab"

e2e_keys F3
e2e_wait_for "Use Dimensions in Feet / Inches"
e2e_keys Enter
e2e_wait_for "Total Number of Elements (Max = 21)"
e2e_keys 3 Enter
e2e_wait_for "Use Default Element Diameter = 0.875 in."
e2e_keys Enter
e2e_wait_for "SPAC. TO REF. (ft.)"
type_cells 17.6 Enter Enter 16.9 Enter 4.2 Enter Enter 15.8 Enter 9.1 Enter Enter
e2e_wait_for "Hit <ALT>"
e2e_screen_has "Director  1          15.8000                9.1000               0.87500" ||
  e2e_fail "the third element's row"

# Never saved: F6 does nothing; the menu's Save As does.
e2e_keys F6
sleep 0.3
e2e_screen_has "Save as" && e2e_fail "F6 acted on a design never saved"
e2e_keys M-f a
e2e_wait_for "Enter Filename [.INP]"
e2e_keys t e s t Enter
e2e_wait_for "File: TEST.INP"
expected=$(printf ' 3\r\nE\r\n17.6\r\n16.9\r\n15.8\r\n0\r\n4.2\r\n9.1\r\n0.875\r\n0.875\r\n0.875\r\nBEAMLAB 3.0\r\n%s\r\n' "$(date +%m-%d-%Y)")
[ "$(cat TEST.INP)" = "$expected" ] || e2e_fail "TEST.INP holds: $(od -c TEST.INP)"

e2e_keys F7
e2e_wait_for "TEST.INP  "
e2e_keys Enter
e2e_wait_for "Reflector            17.6000                     0               0.87500"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"

e2e_keys F6
e2e_wait_for "Enter Filename [.INP]"
e2e_keys T E S T Enter
e2e_wait_for "TEST.INP Exists...Overwrite ?"
e2e_keys n
e2e_wait_for "Enter Filename [.INP]"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"

e2e_keys F9
e2e_wait_for "Enter new drive/directory specs.:"
e2e_keys /examples/ Enter
e2e_wait_for "/work/examples"
e2e_keys F7
e2e_wait_for "3EL20M.INP"
e2e_screen_has "12EL2M.INP" || e2e_fail "the sample designs are not listed"
e2e_keys Escape

e2e_keys F9
e2e_wait_for "Enter new drive/directory specs.:"
e2e_keys /nowhere Enter
e2e_wait_for "Path/File access error"
e2e_keys Enter
e2e_wait_for "Enter new drive/directory specs.:"
e2e_keys Escape
e2e_wait_for "/work/examples"

e2e_keys F3
e2e_wait_for "Use Dimensions in"
e2e_keys Enter
e2e_wait_for "Total Number of Elements"
e2e_keys 2 Enter
e2e_wait_for "Use Default Element Diameter"
e2e_keys Enter
e2e_wait_for "SPAC. TO REF. (ft.)"
type_cells 10 Enter Enter 9 Enter -0.1 Enter Enter
e2e_wait_for "Hit <ALT>"
e2e_screen_has "Director             10.0000                     0" || e2e_fail "element 1 is not a director"

e2e_quit_without_saving NONAME.INP
[ ! -e examples/NONAME.INP ] || e2e_fail "NONAME.INP was written after NO"
echo "designs scenario passed"
