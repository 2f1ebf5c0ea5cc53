#!/usr/bin/env bash
# Installs what is missing, builds BEAMLAB and starts it in this terminal.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" "$here/build" -DBEAMLAB_BENCH=OFF -DBEAMLAB_TESTS=OFF
exec "$here/build/src/beamlab" "$@"
