#!/usr/bin/env bash
# Builds the game in release mode into build/release (m3, m3start and the
# display list's window demo, build/release/apps/lumen-demo/lumen-demo) and
# runs m3 with the given arguments. Without arguments m3 starts the game as
# the title does: its preloader, then its first state (the main menu, the map
# or level 1), in a window where there is a display, else headless. m3 runs
# in the folder the script was started from, so that relative paths
# (--moves, --out, --content, replay FILE) name what the caller means.
set -euo pipefail
start=$PWD
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DM3_TESTS=OFF >/dev/null
cmake --build build/release --target m3 m3start lumen-demo
cd "$start"
m3="$root/build/release/apps/m3"
exec "$m3" "$@"
