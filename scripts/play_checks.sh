#!/usr/bin/env bash
# Plays demo levels with `m3 play --quiet` and fails on the first play that
# does not exit cleanly. In the sanitizer build every check switch is
# compiled in, so this runs their long-way comparisons over whole games.
#   bash scripts/play_checks.sh M3 [SHARD COUNT]
# plays the levels whose place in `m3 levels` is SHARD modulo COUNT
# (default: all of them), with the seeds in SEEDS (default "1").
set -euo pipefail
if [ $# -ne 1 ] && [ $# -ne 3 ]; then
  echo "usage: bash scripts/play_checks.sh M3 [SHARD COUNT]" >&2
  exit 2
fi
m3=$1
shard=${2:-0}
count=${3:-1}
seeds=${SEEDS:-1}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
played=0
index=0
for level in $("$m3" levels | awk 'NR > 3 && $1 ~ /^[0-9]+$/ { print $1 }'); do
  if ((index++ % count != shard)); then continue; fi
  for seed in $seeds; do
    if ! "$m3" play "$level" --seed "$seed" --quiet --out "$tmp/replay.txt" > "$tmp/out.txt" 2>&1; then
      echo "level $level seed $seed failed:" >&2
      tail -n 30 "$tmp/out.txt" >&2
      exit 1
    fi
    played=$((played + 1))
  done
done
if ((played == 0)); then
  echo "no level played" >&2
  exit 1
fi
echo "$played plays ended cleanly"
