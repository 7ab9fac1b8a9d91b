#!/usr/bin/env bash
# Builds m3 guided by a profile of play: an instrumented m3 plays every demo
# level with four seeds, then the same folder is built again from what it
# recorded, optimised across the whole program at link time (about three times
# a release build's time, without the compiler cache).
#   bash scripts/pgo.sh [--bench] [BUILD_DIR]    (default build/pgo)
# --bench builds the benchmarks from the same profile.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=OFF
dir=build/pgo
while [ $# -gt 0 ]; do
  case "$1" in
    --bench) bench=ON ;;
    -h | --help)
      sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    -*)
      echo "pgo: unknown option $1 (see --help)" >&2
      exit 2
      ;;
    *) dir=$1 ;;
  esac
  shift
done
bash scripts/setup.sh
profile="$PWD/$dir/pgo-profile"
echo "pgo: 1/3 instrumented build in $dir"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DM3_TESTS=OFF -DM3_BENCH="$bench" \
  -DM3_PGO=generate -DM3_PGO_DIR="$profile" -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER= > /dev/null
cmake --build "$dir"
echo "pgo: 2/3 training: every demo level, seeds 1 to 4"
rm -rf "$profile"
SEEDS=4 bash bench/play_digest.sh "$dir/apps/m3" "$dir/pgo-training.txt"
echo "pgo: 3/3 build from the profile"
# Link-time optimisation pays only with the profile: alone it measured no gain.
cmake -S . -B "$dir" -DM3_PGO=use -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON > /dev/null
cmake --build "$dir"
echo "pgo: done: $dir/apps/m3"
