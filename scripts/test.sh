#!/usr/bin/env bash
# Builds and runs the whole test suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, checks that the benchmarks build, and gives each
# fuzz target a short bounded run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
# Sanitized links take a gigabyte or more each: as many at once as the free
# memory holds, so that a busy machine does not kill one halfway.
avail_gb=$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo 0)
links=$((avail_gb / 2))
[ "$links" -ge 1 ] || links=1
[ "$links" -le "$jobs" ] || links=$jobs
pool=(-DCMAKE_JOB_POOLS="link=$links" -DCMAKE_JOB_POOL_LINK=link)

echo "== unit tests (ASan + UBSan)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DM3_SANITIZE=ON -DM3_BENCH=ON -DM3_SHARED=ON "${pool[@]}" >/dev/null
cmake --build build/asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 300

if [ -d fuzz ]; then
  echo "== fuzz targets (bounded runs)"
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DM3_FUZZ=ON -DM3_TESTS=OFF "${pool[@]}" >/dev/null
  cmake --build build/fuzz -j "$jobs" --target fuzz_all
  for f in build/fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f")
    corpus="fuzz/corpus/${name#fuzz_}"
    mkdir -p "build/fuzz/work/$name"
    echo "-- $name"
    args=("build/fuzz/work/$name")
    [ -d "$corpus" ] && args+=("$corpus")
    "$f" -runs=20000 -max_total_time=30 -max_len=4096 -timeout=10 "${args[@]}" 2>"build/fuzz/work/$name.log" \
      || { tail -n 40 "build/fuzz/work/$name.log"; exit 1; }
  done
fi
echo "== all tests passed"
