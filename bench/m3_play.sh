#!/usr/bin/env bash
# Whole-process time of `m3 play --quiet` on the 9x9 demo levels: start-up,
# pack and level load, the play to the level's end and the replay written.
# Median of RUNS runs (default 20) per level, in milliseconds, Release build.
#   bash bench/m3_play.sh              # builds build/release first
#   M3=path/to/m3 bash bench/m3_play.sh
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-20}
seed=${SEED:-7}
if [ -z "${M3:-}" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DM3_TESTS=OFF >/dev/null
  cmake --build build/release --target m3 >/dev/null
  M3=build/release/apps/m3
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

levels=$("$M3" levels | awk '$4 == "9x9" { print $1 }')
printf "%-6s %-6s %-10s %s\n" level moves median_ms "result"
for level in $levels; do
  times=()
  for ((n = 0; n < runs; ++n)); do
    start=$(date +%s%N)
    result=$("$M3" play "$level" --seed "$seed" --quiet --out "$out/replay.txt" | head -n 1)
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  median=$(printf "%s\n" "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }')
  moves=$(echo "$result" | sed -n 's/.* \([0-9]*\) moves used/\1/p')
  printf "%-6s %-6s %-10s %s\n" "$level" "$moves" "$median" "$result"
done
