#!/usr/bin/env bash
# The optimizer judged by NEC-2: the 12-element 2 m example optimized for gain over 144 to
# 146 MHz on its default model, with the F/B held at 20 dB and the VSWR on 50 ohms at 1.5,
# then run through nec2c (nec --run) at the five band points: the F/B must be at least
# 19.5 dB and the VSWR at most 1.55 everywhere, and the band's lowest gain at least 0.1 dB
# above the start's.
# Arguments: the build directory and the source directory.
set -euo pipefail
build=$1
source=$2
cli="$build/src/beamlab-cli"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "optimizer_judged: $*" >&2; exit 1; }

started=$SECONDS
"$cli" optimize "$source/examples/12EL2M.INP" --band 144:146 --goal gain --fb-min 20 --vswr-max 1.5 --z0 50 \
  --threads 1 -o "$tmp/OPT.INP" >"$tmp/optimize.out" 2>"$tmp/optimize.err" ||
  fail "optimize failed: $(cat "$tmp/optimize.err")"
echo "optimizer_judged: the search took $((SECONDS - started)) s"

judge() {
  "$cli" nec "$1" --run --start 144 --step .5 --steps 5 --json
}
python3 - "$(judge "$source/examples/12EL2M.INP")" "$(judge "$tmp/OPT.INP")" <<'PY' || fail "see above"
import json, sys

def figures(text):
    rows = json.loads(text)["rows"]
    assert len(rows) == 5, len(rows)
    nec = [row["nec2"] for row in rows]
    def vswr(point):
        z = complex(point["r"], point["x"])
        reflection = abs((z - 50) / (z + 50))
        return (1 + reflection) / (1 - reflection)
    return (min(p["forward_gain"] for p in nec), min(p["front_to_back"] for p in nec), max(vswr(p) for p in nec))

start, result = figures(sys.argv[1]), figures(sys.argv[2])
print("NEC-2 before: lowest gain %.2f dBi, lowest F/B %.2f dB, highest VSWR %.3f" % start)
print("NEC-2 after:  lowest gain %.2f dBi, lowest F/B %.2f dB, highest VSWR %.3f" % result)
failures = []
if result[1] < 19.5: failures.append("the F/B falls to %.2f dB" % result[1])
if result[2] > 1.55: failures.append("the VSWR rises to %.3f" % result[2])
if result[0] < start[0] + 0.1: failures.append("the lowest gain %.2f dBi is not 0.1 dB above %.2f" % (result[0], start[0]))
if failures:
    print("; ".join(failures), file=sys.stderr)
    sys.exit(1)
PY
echo "optimizer_judged: ok"
