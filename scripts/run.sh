#!/usr/bin/env bash
# Builds the game in release mode into build/release (m3 and the display
# list's window demo, build/release/apps/lumen-demo/lumen-demo) and runs m3
# with the given arguments. Without arguments m3 plays level 1 with auto
# moves, the board move by move.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DM3_TESTS=OFF >/dev/null
cmake --build build/release --target m3 lumen-demo
exec build/release/apps/m3 "$@"
