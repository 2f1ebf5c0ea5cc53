#!/usr/bin/env bash
# Under a file-size limit (ulimit -f 0) a write fails as one to a full disk does: beamlab-cli
# prints its result, says which file could not be written and leaves nothing behind (no half-written file, no
# nec2c run directory); beamlab shows "Disk full" and keeps the design and the terminal.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/e2e/lib.sh"
e2e_init file_size_limit

cli=$build/src/beamlab-cli
beamlab=$build/src/beamlab
cd "$E2E_TMP"
cp "$source/examples/3EL20M.INP" .
mkdir runs

# beamlab-cli ARGS... under the limit, its output through a pipe (which may still grow):
# prints the output and the exit status last.
limited_cli() {
  (ulimit -f 0 && exec "$cli" "$@" 2>&1) | cat
  echo "status ${PIPESTATUS[0]}"
}

output=$(limited_cli sweep 3EL20M.INP --touchstone "$E2E_TMP/OUT.s1p")
[ "$(tail -1 <<<"$output")" = "status 1" ] || e2e_fail "sweep --touchstone: $output"
grep -qxF "beamlab-cli: $E2E_TMP/OUT.s1p: Disk full" <<<"$output" || e2e_fail "sweep --touchstone: $output"
grep -q "^   14.000 " <<<"$output" || e2e_fail "sweep --touchstone printed no table: $output"

output=$(TMPDIR=$E2E_TMP/runs limited_cli nec 3EL20M.INP --run)
[ "$(tail -1 <<<"$output")" = "status 1" ] || e2e_fail "nec --run: $output"
grep -q "^beamlab-cli: nec2c: the deck could not be written" <<<"$output" || e2e_fail "nec --run: $output"
[ -z "$(ls -A runs)" ] || e2e_fail "nec --run left $(ls -A runs)"

[ "$(ls -A)" = "$(printf '3EL20M.INP\nruns')" ] || e2e_fail "files left behind: $(ls -A)"

# The interactive program: Save As under the limit is "Disk full", and the edited design
# stays on the screen, ready to be saved elsewhere.
e2e_start XDG_CONFIG_HOME="$E2E_TMP/config" bash -c 'ulimit -f 0 && exec "$0" --display cga --colour 3EL20M.INP' \
  "$beamlab"
e2e_wait_for "File: 3EL20M.INP"
e2e_keys Escape
e2e_wait_for "Hit <ALT>"
e2e_keys M-o e
e2e_wait_for "Hit <ESC>"
e2e_keys 3 4 Enter Escape
e2e_wait_for "Hit <ALT>"
e2e_keys F6
e2e_wait_for "Enter Filename [.INP]"
e2e_keys N E W Enter
e2e_wait_for "Disk full"
e2e_keys Enter
e2e_wait_for "Hit <ALT>"
e2e_screen_has "Reflector            34.0000" || e2e_fail "the edited design is not shown after the failed save"
[ "$(ls -A)" = "$(printf '3EL20M.INP\nruns')" ] || e2e_fail "the failed save left $(ls -A)"
e2e_quit_without_saving 3EL20M.INP
echo "file size limit scenario passed"
