#!/usr/bin/env bash
# The real program in tmux: the welcome box and the quit question, the monitor question, the
# status line with the current directory, a menu, F1 help, Ctrl-X and Ctrl-C ending the
# program, and a display too small for VGA starting over with the welcome box.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$2
. "$source/tests/e2e/lib.sh"
e2e_init shell-start-up

beamlab=$build/src/beamlab
[ -x "$beamlab" ] || e2e_fail "no program at $beamlab"
cd "$E2E_TMP"

e2e_start "$beamlab"
e2e_wait_for "Welcome to BEAMLAB 3.0"
e2e_wait_for "by the BEAMLAB team"
e2e_keys Escape
e2e_wait_for "Quit?"
e2e_keys Enter
e2e_wait_for "< Color >"
e2e_keys c
e2e_wait_for "Type of Monitor"
e2e_keys c
e2e_wait_for "Hit <ALT>"
last=$(e2e_capture | sed -n 25p)
case "$last" in
  " BEAMLAB 3.01  3/91     <F1> Help   Hit <ALT>"*"DIR → $E2E_TMP") ;;
  *) e2e_fail "status line reads: $last" ;;
esac
e2e_keys M-u
e2e_wait_for "√Feet / Inches"
e2e_keys m
e2e_keys M-u
e2e_wait_for "√Meters / Cm."
e2e_keys Escape F1
e2e_wait_for "Using BEAMLAB:"
e2e_keys Escape
e2e_keys C-x
e2e_wait_for "Quit?"
e2e_keys Enter C-c
e2e_wait_for "Quit?"
e2e_keys y
[ "$(e2e_wait_exit)" = "status 0" ] || e2e_fail "the program did not end with status 0"

# tmux keeps its 25 rows, so VGA's 50 cannot be shown.
e2e_start "$beamlab"
e2e_wait_for "Welcome to BEAMLAB 3.0"
e2e_keys m
e2e_wait_for "Type of Monitor"
e2e_keys v
e2e_wait_for "System not compatible with VGA ..."
e2e_wait_for "Welcome to BEAMLAB 3.0" 5
e2e_keys Escape
e2e_wait_for "Quit?"
e2e_keys y
[ "$(e2e_wait_exit)" = "status 0" ] || e2e_fail "the program did not end with status 0"
# A terminal that cannot place the cursor is named with what BEAMLAB needs, and the program
# ends at once with status 1.
e2e_start TERM=dumb "$beamlab"
[ "$(e2e_wait_exit)" = "status 1" ] || e2e_fail "TERM=dumb did not end with status 1"
# The message wraps and tmux's notice scrolls its first line into the history: read it joined.
e2e_capture -J -S -5 | grep -qF 'beamlab: the terminal type "dumb" cannot place the cursor: BEAMLAB needs' ||
  e2e_fail "no word on the dumb terminal"
echo "shell start-up scenario passed"
