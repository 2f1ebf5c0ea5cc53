#!/usr/bin/env bash
# Under a locale that writes decimals with a comma (de_DE.UTF-8, built with localedef into a
# temporary directory) the real program loads a sample, sweeps it from a typed start and
# saves it exactly as under C.UTF-8: the same screens and the same file.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/e2e/lib.sh"
e2e_init comma_locale

beamlab=$build/src/beamlab
mkdir "$E2E_TMP/locale" "$E2E_TMP/work"
# localedef warns about its sources and builds the locale all the same.
localedef -i de_DE -f UTF-8 "$E2E_TMP/locale/de_DE.UTF-8" >/dev/null 2>&1 || true
[ -d "$E2E_TMP/locale/de_DE.UTF-8" ] || e2e_fail "localedef could not build de_DE.UTF-8"
[ "$(LOCPATH="$E2E_TMP/locale" LC_ALL=de_DE.UTF-8 locale decimal_point)" = "," ] ||
  e2e_fail "the built locale does not write decimals with a comma"
cp "$source/examples/3EL20M.INP" "$E2E_TMP/work/"
cd "$E2E_TMP/work"

# Loads the sample, sweeps it from 14.1 MHz with the offered increment and centre, keeps the
# results screen in FILE and saves the design as OUT.INP.
load_sweep_save() {
  local screen=$1
  shift
  e2e_start_beamlab "$@" "$beamlab"
  e2e_load_sample
  e2e_keys F2
  e2e_wait_for "Starting Frequency (mHz) ?    14.000"
  e2e_keys BSpace BSpace BSpace BSpace BSpace BSpace 1 4 . 1 Enter
  e2e_wait_for "Increment (mHz)?     0.020"
  e2e_keys Enter
  e2e_wait_for "Center VSWR Frequency (mHz)   14.300"
  e2e_keys Enter
  e2e_wait_for "The Normalized Radiation Resistance at  14.300 mHz"
  e2e_capture >"$screen"
  e2e_keys Enter
  e2e_wait_for "Hit <ESC>"
  e2e_keys Escape
  e2e_wait_for "Hit <ALT>"
  e2e_keys M-f a
  e2e_wait_for "Enter Filename [.INP]"
  e2e_keys O U T Enter
  e2e_wait_for "File: OUT.INP"
  e2e_quit_without_saving OUT.INP
}

load_sweep_save "$E2E_TMP/screen-c"
mv OUT.INP "$E2E_TMP/out-c.INP"
load_sweep_save "$E2E_TMP/screen-de" LANG=de_DE.UTF-8 LOCPATH="$E2E_TMP/locale"

cmp -s "$E2E_TMP/screen-c" "$E2E_TMP/screen-de" ||
  e2e_fail "the sweep screens differ: $(diff "$E2E_TMP/screen-c" "$E2E_TMP/screen-de")"
cmp -s "$E2E_TMP/out-c.INP" OUT.INP || e2e_fail "the saved files differ: $(diff "$E2E_TMP/out-c.INP" OUT.INP)"
grep -q "   14.100 " "$E2E_TMP/screen-de" || e2e_fail "the typed start was misread"
echo "comma locale scenario passed"
