#!/usr/bin/env bash
# Whole-process time of `m3 play --quiet` on the 9x9 demo levels: start-up,
# pack and level load, the play to the level's end and the replay written.
# Per level, the median of RUNS runs (default 20) of the wall time and of the
# CPU time (user + system) in milliseconds, Release build.
#   bash bench/m3_play.sh              # builds build/release first
#   M3=path/to/m3 bash bench/m3_play.sh
# On a shared machine, compare two builds in one run: their runs alternate,
# so both see the same load, and the last columns give new / base ratios.
#   M3=new/m3 BASE=old/m3 CPU=11 INSTR=1 bash bench/m3_play.sh
# CPU=n pins every run to that core (taskset); INSTR=1 adds the instruction
# count of one run per build (valgrind, millions); LEVELS="4 6" picks levels.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-20}
seed=${SEED:-7}
if [ -z "${M3:-}" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DM3_TESTS=OFF >/dev/null
  cmake --build build/release --target m3 >/dev/null
  M3=build/release/apps/m3
fi
base=${BASE:-}
pin=()
if [ -n "${CPU:-}" ]; then pin=(taskset -c "$CPU"); fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median() {
  sort -n | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.1f", m }'
}

# One run: appends its wall and CPU milliseconds to $out/<tag>.wall and .cpu,
# keeps its first output line in $out/<tag>.result.
run_once() {
  local tag=$1 bin=$2 level=$3 report
  report=$( { TIMEFORMAT='%3R %3U %3S'; time "${pin[@]}" "$bin" play "$level" --seed "$seed" --quiet \
    --out "$out/replay_$tag.txt" > "$out/$tag.out" 2>&1; } 2>&1 ) || true
  head -n 1 "$out/$tag.out" > "$out/$tag.result"
  echo "$report" | awk '{ printf "%.3f\n", $1 * 1000 }' >> "$out/$tag.wall"
  echo "$report" | awk '{ printf "%.3f\n", ($2 + $3) * 1000 }' >> "$out/$tag.cpu"
}

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" play "$2" --seed "$seed" --quiet \
    --out "$out/replay_instr.txt" 2>&1 >/dev/null | awk '/I *refs:/ { gsub(",", "", $NF); printf "%.1f", $NF / 1e6 }'
}

levels=${LEVELS:-$("$M3" levels | awk '$4 == "9x9" { print $1 }')}
header=(level moves wall_ms cpu_ms)
[ -n "${INSTR:-}" ] && header+=(Minstr)
if [ -n "$base" ]; then
  header+=(base_wall base_cpu)
  [ -n "${INSTR:-}" ] && header+=(base_Minstr)
  header+=(wall_rat cpu_rat)
fi
header+=(result)
printf "%-12s" "${header[@]}"
printf "\n"
for level in $levels; do
  rm -f "$out"/*.wall "$out"/*.cpu
  for ((n = 0; n < runs; ++n)); do
    # Alternate which build goes first, so neither always follows the other.
    if [ -n "$base" ] && ((n % 2)); then run_once base "$base" "$level"; fi
    run_once new "$M3" "$level"
    if [ -n "$base" ] && ! ((n % 2)); then run_once base "$base" "$level"; fi
  done
  result=$(cat "$out/new.result")
  moves=$(echo "$result" | sed -n 's/.* \([0-9]*\) moves used/\1/p')
  wall=$(median < "$out/new.wall")
  cpu=$(median < "$out/new.cpu")
  row=("$level" "${moves:--}" "$wall" "$cpu")
  [ -n "${INSTR:-}" ] && row+=("$(instructions "$M3" "$level")")
  if [ -n "$base" ]; then
    bwall=$(median < "$out/base.wall")
    bcpu=$(median < "$out/base.cpu")
    row+=("$bwall" "$bcpu")
    [ -n "${INSTR:-}" ] && row+=("$(instructions "$base" "$level")")
    row+=("$(awk -v a="$wall" -v b="$bwall" 'BEGIN { printf "%.3f", a / b }')"
      "$(awk -v a="$cpu" -v b="$bcpu" 'BEGIN { printf "%.3f", a / b }')")
    if [ "$(cat "$out/base.result")" != "$result" ]; then result="$result (base: $(cat "$out/base.result"))"; fi
  fi
  printf "%-12s" "${row[@]}"
  printf "%s\n" "$result"
done
