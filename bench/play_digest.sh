#!/usr/bin/env bash
# What `m3 play --quiet` gives on every demo level with seeds 1..20: the
# result line, the exit code and the replay text, in one file. Two builds
# that must play alike give the same file byte for byte:
#   bash bench/play_digest.sh build/release/apps/m3 before.txt
#   (change, rebuild)
#   bash bench/play_digest.sh build/release/apps/m3 after.txt && cmp before.txt after.txt
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: bash bench/play_digest.sh M3 OUT" >&2
  exit 2
fi
m3=$1
out=$2
seeds=${SEEDS:-20}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
: > "$out"
for level in $("$m3" levels | awk 'NR > 3 && $1 ~ /^[0-9]+$/ { print $1 }'); do
  for ((seed = 1; seed <= seeds; ++seed)); do
    (
      rc=0
      "$m3" play "$level" --seed "$seed" --quiet --out "$tmp/r_$seed.txt" > "$tmp/o_$seed.txt" 2>&1 || rc=$?
      echo "rc $rc" >> "$tmp/o_$seed.txt"
    ) &
    if ((seed % 8 == 0)); then wait; fi
  done
  wait
  for ((seed = 1; seed <= seeds; ++seed)); do
    echo "== level $level seed $seed"
    grep -v "^Replay:" "$tmp/o_$seed.txt" || true
    cat "$tmp/r_$seed.txt" 2>/dev/null || true
  done >> "$out"
done
