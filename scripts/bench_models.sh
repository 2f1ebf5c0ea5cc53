#!/usr/bin/env bash
# Times the moment method beside nec2c in one run: the whole process of a 46-step sweep of the
# 12-element example (144 to 146 MHz) and one analysis of the 12- and 46-element examples, each
# the best of five. Usage: scripts/bench_models.sh [BUILD-DIR]   (default build-rel)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build-rel}/src/beamlab-cli
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

best_of_five() {
  local best=
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    best=$(echo "$end $start $best" | awk '{t = $1 - $2; if ($3 == "" || t < $3) print t; else print $3}')
  done
  echo "$best"
}

row() {
  local what=$1 ours=$2 nec=$3
  awk -v w="$what" -v a="$ours" -v b="$nec" 'BEGIN { printf "| %s | %.1f ms | %.1f ms | %.1fx |\n", w, a * 1000, b * 1000, b / a }'
}

echo "| whole process | moment method | nec2c (1/40 wavelength segments) | ratio |"
echo "|---|---|---|---|"
"$cli" nec "$here/examples/12EL2M.INP" --start 144 --step 0.0444444 --steps 46 -o "$scratch/sweep.nec"
row "46-step sweep, 12-element example" \
  "$(best_of_five "$cli" sweep "$here/examples/12EL2M.INP" --model mom --start 144 --step 0.0444444 --steps 46)" \
  "$(best_of_five nec2c -i "$scratch/sweep.nec" -o "$scratch/sweep.out")"
for example in 12EL2M:145 46EL70CM:434; do
  name=${example%%:*}
  frequency=${example##*:}
  "$cli" nec "$here/examples/$name.INP" --freq "$frequency" -o "$scratch/$name.nec"
  row "one analysis, $name" \
    "$(best_of_five "$cli" analyze "$here/examples/$name.INP" --freq "$frequency" --model mom)" \
    "$(best_of_five nec2c -i "$scratch/$name.nec" -o "$scratch/$name.out")"
done
