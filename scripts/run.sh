#!/usr/bin/env bash
# Builds the game in release mode and runs m3 with the given arguments.
# Without arguments m3 plays level 1 with auto moves, the board move by move.
# m3 runs in the folder the script was started from, so that relative paths
# (--moves, --out, --content, replay FILE) name what the caller means.
set -euo pipefail
start=$PWD
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DM3_TESTS=OFF >/dev/null
cmake --build build/release --target m3
cd "$start"
exec "$root/build/release/apps/m3" "$@"
