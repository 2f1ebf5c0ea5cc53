#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test,
# then runs the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and each fuzz target briefly.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"

summary=$(mktemp)
trap 'rm -f "$summary"' EXIT

bash "$here/scripts/build.sh" "$here/build-ci" -DBEAMLAB_WERROR=ON
ctest --test-dir "$here/build-ci" --output-on-failure --parallel "$(nproc)" | tee -a "$summary"

bash "$here/scripts/build.sh" "$here/build-asan" -DBEAMLAB_WERROR=ON -DBEAMLAB_SANITIZE=ON \
  -DBEAMLAB_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build-asan" --output-on-failure --parallel "$(nproc)" -LE e2e | tee -a "$summary"

if [ -f "$here/fuzz/CMakeLists.txt" ]; then
  bash "$here/scripts/build.sh" "$here/build-fuzz" -DBEAMLAB_FUZZ=ON -DBEAMLAB_TESTS=OFF \
    -DBEAMLAB_BENCH=OFF -DBEAMLAB_TERMINAL=OFF -DCMAKE_CXX_COMPILER=clang++
  for target in "$here"/build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    mkdir -p "$here/build-fuzz/corpus/$(basename "$target")"
    echo "Fuzzing $(basename "$target") for 20 s"
    "$target" -max_total_time=20 -rss_limit_mb=2048 "$here/build-fuzz/corpus/$(basename "$target")" "$here/fuzz/seeds" \
      2>&1 | tail -n 3
  done
fi

# One closing line over both test runs (ctest has already failed the script on any failure).
awk '/tests passed, .* tests failed out of/ { total += $NF; failed += $4 }
     END { printf "tests: %d passed, %d failed\n", total - failed, failed }' "$summary"
