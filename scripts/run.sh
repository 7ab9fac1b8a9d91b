#!/usr/bin/env bash
# Builds the game in release mode and runs m3 with the given arguments.
# Without arguments it shows the demo pack: its levels and a board of level 1.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DM3_TESTS=OFF >/dev/null
cmake --build build/release --target m3
if [ "$#" -eq 0 ]; then
  build/release/apps/m3 levels
  echo
  build/release/apps/m3 board 1 --seed 1
  echo
  echo "More: bash scripts/run.sh --help"
  exit 0
fi
exec build/release/apps/m3 "$@"
