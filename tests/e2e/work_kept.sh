#!/usr/bin/env bash
# The real program in tmux keeps the user's work where it used to slip away: NO to
# discarding an incomplete table goes on at the cell being edited; a new design after a
# Scale Design has its diameters; Load and New Design offer unsaved edits for saving first;
# a cancelled Load and a Save As show the design kept.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/e2e/lib.sh"
e2e_init work_kept

beamlab=$build/src/beamlab
cd "$E2E_TMP"
cp "$source/examples/3EL20M.INP" "$source/examples/5EL10M.INP" .

# The screen's row N from column FIRST to LAST, without the blanks around it.
cells() { e2e_capture | sed -n "$1p" | cut -c"$2-$3" | sed -e 's/^ *//' -e 's/ *$//'; }

# F7 and the second file of the list, 5EL10M.INP.
load_second_sample() {
  e2e_keys F7
  e2e_wait_for "5EL10M.INP  "
  e2e_keys Down
  sleep 0.2
  e2e_keys Enter
}

e2e_start_beamlab "$beamlab"

# F3, 3 elements, OK, 17 Enter, Esc, NO, Enter, 16 Enter: the Reflector still reads 17.
e2e_keys F3
e2e_wait_for "Use Dimensions in Feet / Inches"
e2e_keys Enter
e2e_wait_for "Total Number of Elements"
e2e_keys 3 Enter
e2e_wait_for "Use Default Element Diameter = 0.875 in."
e2e_keys Enter
e2e_wait_for "SPAC. TO REF. (ft.)"
e2e_keys 1 7 Enter Escape
e2e_wait_for "Discard this design?"
e2e_keys n
e2e_wait_for "Hit <ESC>"
e2e_keys Enter 1 6 Enter 6 Enter
sleep 0.3
[ "$(cells 3 22 31)" = "17.0000" ] || e2e_fail "the Reflector's length reads '$(cells 3 22 31)'"
[ "$(cells 4 22 31)" = "16.0000" ] || e2e_fail "the Driven length reads '$(cells 4 22 31)'"
[ "$(cells 4 44 53)" = "6.0000" ] || e2e_fail "the Driven spacing reads '$(cells 4 44 53)'"
# Enter alone on the question takes NO, its highlighted answer.
e2e_keys Escape
e2e_wait_for "Discard this design?"
e2e_keys Enter
e2e_wait_for "Hit <ESC>"
e2e_keys Enter 1 5 Enter 1 1 Enter Enter
e2e_wait_for "Hit <ALT>"
[ "$(cells 5 3 13)" = "Director  1" ] || e2e_fail "the design is not shown after it was completed"

# Scale Design, then New Design with the default diameter: every diameter cell holds it.
e2e_keys M-o s
e2e_wait_for "Current Frequency (mHz)"
e2e_keys 1 4 Enter
e2e_wait_for "New Frequency (mHz)"
e2e_keys 2 8 Enter
e2e_wait_for "New Diameter (in.)"
e2e_keys 1 Enter
e2e_wait_for "Scale Spacings ?"
e2e_keys y
e2e_wait_for "Hit <ESC>"
[ "$(cells 3 64 80)" = "1.00000" ] || e2e_fail "the scaled diameter reads '$(cells 3 64 80)'"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_keys F3
e2e_wait_for "Use Dimensions in Feet / Inches"
e2e_keys Enter
e2e_wait_for "Total Number of Elements"
e2e_keys 3 Enter
# The scaled design has unsaved edits: the question Quit asks comes first.
e2e_wait_for "Save NONAME.INP"
e2e_keys n
e2e_wait_for "Use Default Element Diameter = 0.875 in."
e2e_keys Enter
e2e_wait_for "Hit <ESC>"
for row in 3 4 5; do
  [ "$(cells "$row" 64 80)" = "0.87500" ] || e2e_fail "row $row's diameter reads '$(cells "$row" 64 80)'"
done
e2e_keys 1 7 Enter Enter 1 6 Enter 6 Enter Enter 1 5 Enter 1 1 Enter Enter
e2e_wait_for "Hit <ALT>"

# The typed design has not been saved: NO lets it go for the sample.
e2e_keys F7
e2e_wait_for "3EL20M.INP  "
e2e_keys Enter
e2e_wait_for "Save NONAME.INP"
e2e_keys n
e2e_wait_for "Director  1          31.0000               24.0000               1.00000"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
[ ! -e NONAME.INP ] || e2e_fail "NO saved the typed design"

# Edit a loaded design, F7, pick a file: the save question comes first; CANCEL keeps the
# design and shows it, YES saves it and loads the file picked.
e2e_keys M-o e
e2e_wait_for "Hit <ESC>"
e2e_keys 3 4 Enter Escape
e2e_wait_for "Hit <ALT>"
load_second_sample
e2e_wait_for "Save 3EL20M.INP"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_screen_has "File: 3EL20M.INP" || e2e_fail "CANCEL did not keep the design"
[ "$(cells 3 22 31)" = "34.0000" ] || e2e_fail "the kept design is not shown: '$(cells 3 22 31)'"
load_second_sample
e2e_wait_for "Save 3EL20M.INP"
e2e_keys y
e2e_wait_for "3EL20M.INP Exists...Overwrite ?"
e2e_keys y
e2e_wait_for "File: 5EL10M.INP"
[ "$(sed -n 3p 3EL20M.INP)" = $'34\r' ] || e2e_fail "the edited length was not saved"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"

# A cancelled Load and a Save As show the design kept, not a blank screen.
e2e_keys F7
e2e_wait_for "5EL10M.INP  "
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
[ "$(cells 5 3 13)" = "Director  1" ] || e2e_fail "a cancelled Load left the design unseen"
e2e_keys F6
e2e_wait_for "Enter Filename [.INP]"
e2e_keys C O P Y Enter
e2e_wait_for "File: COPY.INP"
[ "$(cells 5 3 13)" = "Director  1" ] || e2e_fail "Save As left the design unseen"
[ -f COPY.INP ] || e2e_fail "Save As wrote no COPY.INP"

e2e_keys C-x
e2e_wait_for "Quit?"
e2e_keys y
e2e_wait_for "Save COPY.INP"
e2e_keys n
[ "$(e2e_wait_exit)" = "status 0" ] || e2e_fail "the program did not end with status 0"
echo "work kept scenario passed"
