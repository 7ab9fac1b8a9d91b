#!/usr/bin/env bash
# Builds the game in release mode into build/release (m3 and the display
# list's window demo, build/release/apps/lumen-demo/lumen-demo) and runs m3
# with the given arguments. Without arguments it plays level 1: in a window
# where there is a display, else headless with auto moves, the board move by
# move. m3 runs in the folder the script was started from, so that relative
# paths (--moves, --out, --content, replay FILE) name what the caller means.
set -euo pipefail
start=$PWD
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DM3_TESTS=OFF >/dev/null
cmake --build build/release --target m3 lumen-demo
cd "$start"
m3="$root/build/release/apps/m3"
if [ $# -eq 0 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # A display that does not answer is told within seconds; then play headless.
  "$m3" play 1 --window && exit 0
  echo "run.sh: no window could be opened; playing headless instead" >&2
fi
exec "$m3" "$@"
