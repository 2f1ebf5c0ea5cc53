#!/usr/bin/env bash
# beamlab-cli sweep on the 3-element 20 m example: 21 rows with the VSWR column and the
# normalized radiation resistance line, JSON that parses, a refused centre frequency, and
# output that cannot be written.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$1
source=$2
cli="$build/src/beamlab-cli"
design="$source/examples/3EL20M.INP"
fail() { echo "cli_sweep: $*" >&2; exit 1; }

table=$("$cli" sweep "$design" --rows 25 --start 14 --step .02 --center 14.2)

rows=$(grep -cE '^   14\.[0-9]{3} ' <<<"$table" || true)
[ "$rows" -eq 21 ] || fail "expected 21 rows, got $rows"$'\n'"$table"
vswr_rows=$(awk 'substr($0, 1, 4) == "   1" && substr($0, 68) ~ /^ *[0-9]+\.[0-9]+$/' <<<"$table" | wc -l)
[ "$vswr_rows" -eq 21 ] || fail "expected a VSWR at column 68 on 21 rows, got $vswr_rows"
[ "$(head -n 1 <<<"$table" | cut -c 69-72)" = "VSWR" ] || fail "no VSWR title at column 69"
grep -q '^   14\.200 .* 1\.00$' <<<"$table" || fail "the centre row has no VSWR of 1.00"
grep -qE '^  The Normalized Radiation Resistance at  14\.200 mHz is = +[0-9]+\.[0-9] Ohms$' <<<"$table" ||
  fail "no normalized radiation resistance line"

json=$("$cli" sweep "$design" --rows 25 --start 14 --step .02 --center 14.2 --json)
python3 -m json.tool <<<"$json" >/dev/null || fail "--json does not parse"
python3 -c '
import json, sys
result = json.load(sys.stdin)
steps = result["steps"]
assert len(steps) == 21, len(steps)
assert all("vswr" in step for step in steps)
assert result["center_step"] == 11, result["center_step"]
assert steps[10]["vswr"] == 1
assert result["normalized_resistance"] > 0
' <<<"$json" || fail "--json does not hold 21 steps with VSWR and the centre"

if "$cli" sweep "$design" --rows 25 --start 14 --step .02 --center 14.21 >/dev/null 2>&1; then
  fail "a centre off the steps was accepted"
fi
# Output that cannot be written (a full disk, a reader gone) is an error with a message.
status=0
"$cli" sweep "$design" --rows 25 >/dev/full 2>"$build/cli_full.err" || status=$?
[ "$status" -eq 1 ] || fail "a full disk gave exit status $status"
grep -q '^beamlab-cli: the output could not be written: No space left on device$' "$build/cli_full.err" ||
  fail "a full disk gave: $(cat "$build/cli_full.err")"
status=0
{ sleep 0.3; "$cli" sweep "$design" --rows 25 2>"$build/cli_pipe.err" || status=$?; echo "$status" >"$build/cli_pipe.status"; } | true
[ "$(cat "$build/cli_pipe.status")" = 1 ] || fail "a closed pipe gave exit status $(cat "$build/cli_pipe.status")"
grep -q '^beamlab-cli: the output could not be written: Broken pipe$' "$build/cli_pipe.err" ||
  fail "a closed pipe gave: $(cat "$build/cli_pipe.err")"
rm -f "$build/cli_full.err" "$build/cli_pipe.err" "$build/cli_pipe.status"
echo "cli_sweep: ok"
