#!/usr/bin/env bash
# Nothing the user made is lost in the real program in tmux: a byte that is not UTF-8 before
# an arrow key, the overwrite question answered NO on the way out, a cancelled Load and New
# Design, Esc from an incomplete table of a loaded design, a failed Save As, and a file whose
# unit code is unknown.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/e2e/lib.sh"
e2e_init lost_work

beamlab=$build/src/beamlab
mkdir "$E2E_TMP/work" "$E2E_TMP/work/bad"
cp "$source/examples/3EL20M.INP" "$E2E_TMP/work/"
printf ' 2\r\nQ\r\n10\r\n9\r\n0\r\n2\r\n1\r\n1\r\n' >"$E2E_TMP/work/bad/UNITS.INP"
mkdir "$E2E_TMP/work/BAD.INP"
cd "$E2E_TMP/work"

still_running() {
  sleep 0.3
  [ ! -s "$E2E_TMP/exit-status" ] || e2e_fail "the program ended ($(cat "$E2E_TMP/exit-status")): $1"
}

e2e_start_beamlab "$beamlab"
e2e_keys F7
e2e_wait_for "3EL20M.INP  "
e2e_keys Enter
e2e_wait_for "Director  1"

# A Latin-1 e-acute typed into a cell, then Enter or Down: the byte is dropped, the key
# after it works and the edit goes on.
e2e_keys 3 4
e2e_bytes e9
e2e_keys Enter
e2e_bytes e9
e2e_keys Down
still_running "after an 0xE9 byte and Down"
e2e_bytes e9
e2e_keys F1
e2e_wait_for "Hit <ESC>"
e2e_keys Escape
e2e_wait_for "SPAC. TO REF. (ft.)"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_keys F5
e2e_wait_for "3EL20M.INP Exists...Overwrite ?"
e2e_keys y
e2e_wait_for "Hit <ALT>"
[ "$(sed -n 3p 3EL20M.INP)" = $'34\r' ] || e2e_fail "the edited length was not saved: $(od -c 3EL20M.INP | head -3)"

# Quit, save, overwrite NO: the program goes on with the design.
e2e_keys C-x
e2e_wait_for "Quit?"
e2e_keys y
e2e_wait_for "Save 3EL20M.INP"
e2e_keys y
e2e_wait_for "3EL20M.INP Exists...Overwrite ?"
e2e_keys n
e2e_wait_for "Hit <ALT>"
still_running "after the overwrite was refused on the way out"
e2e_screen_has "File: 3EL20M.INP" || e2e_fail "the design is gone after the refused overwrite"

# A cancelled Load and a cancelled New Design keep the design.
e2e_keys F7
e2e_wait_for "3EL20M.INP  "
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_screen_has "File: 3EL20M.INP" || e2e_fail "the design is gone after a cancelled Load"
e2e_keys F3
e2e_wait_for "Use Dimensions in Feet / Inches"
e2e_keys Enter
e2e_wait_for "Total Number of Elements"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_screen_has "File: 3EL20M.INP" || e2e_fail "the design is gone after a cancelled New Design"

# A Save As that fails (a directory of that name) keeps the design's name.
e2e_keys M-f a
e2e_wait_for "Enter Filename [.INP]"
e2e_keys B A D Enter
e2e_wait_for "Path/file access error"
e2e_keys Enter
sleep 0.3
e2e_screen_has "Path/file access error" && e2e_fail "the error box stayed"
e2e_screen_has "File: 3EL20M.INP" || e2e_fail "the title names a file that was not saved"
e2e_screen_has "File: BAD.INP" && e2e_fail "the title took the name of the failed save"

# Del and Esc in the table of a loaded design ask first; NO goes back to the table.
e2e_keys M-o e
e2e_wait_for "Director  1"
e2e_keys DC Escape
e2e_wait_for "Discard this design?"
e2e_keys n
e2e_wait_for "SPAC. TO REF. (ft.)"
still_running "after NO to the discard question"
e2e_keys Home 3 5 Enter Escape
e2e_wait_for "Hit <ALT>"
e2e_screen_has "File: 3EL20M.INP" || e2e_fail "the design is gone after NO to the discard question"

# Quit now offers the design kept through all of that; CANCEL goes on.
e2e_keys C-x
e2e_wait_for "Quit?"
e2e_keys y
e2e_wait_for "Save 3EL20M.INP"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"

# A file whose unit code is not E, M, I or C is refused with a message, and nothing replaces the design.
e2e_keys F9
e2e_wait_for "Enter new drive/directory specs.:"
e2e_keys /bad Enter
e2e_wait_for "/work/bad"
e2e_keys F7
e2e_wait_for "UNITS.INP  "
e2e_keys Enter
e2e_wait_for "Unit code is not E, M, I or C"
e2e_keys Enter
e2e_wait_for "UNITS.INP  "
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_screen_has "File: 3EL20M.INP" || e2e_fail "the design is gone after the refused file"

e2e_quit_without_saving 3EL20M.INP
echo "lost work scenario passed"
