// Inflating a compressed skeleton stream as it is read: the memory the
// inflater holds stays at its fixed buffer and window whatever the length of
// the stream. Counters: inflated_MiB (bytes handed out), compressed_MiB (the
// stream, held by the caller), peak_inflater_bytes (the most held beyond the
// stream while reading; the target is the same figure at every length) and
// refused (1 when the stream passed AmfCompressedInput::MAX_INFLATED, which
// ends reading there).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "host/zlib/AmfCompressedInput.h"
#include "host/zlib/InputError.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/loader/ExtLumenFactory.h"

namespace {

// Bone-frame records the way a skeleton stream lays them out: an object
// marker, a short name and four doubles on a coarse grid, so that the data
// packs about as well as a real skeleton. Deflated block by block: the plain
// stream is never held whole.
std::vector<std::uint8_t> skeletonStream(std::size_t plainBytes) {
  z_stream z{};
  deflateInit(&z, Z_BEST_SPEED);
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> block;
  std::uint8_t chunk[1 << 16];
  std::uint32_t seed = 12345;
  std::size_t made = 0;
  while (made < plainBytes) {
    block.clear();
    while (block.size() < (1u << 16) && made + block.size() < plainBytes) {
      block.push_back(0x0A);
      const char name[] = {'b', 'o', 'n', 'e', static_cast<char>('0' + (seed >> 7) % 10)};
      block.insert(block.end(), name, name + sizeof name);
      for (int k = 0; k < 4; ++k) {
        seed = seed * 1664525u + 1013904223u;
        const double value = static_cast<double>((seed >> 16) % 4096) / 16.0;
        std::uint8_t bytes[8];
        std::memcpy(bytes, &value, 8);
        block.push_back(0x05);
        block.insert(block.end(), bytes, bytes + 8);
      }
    }
    if (made + block.size() > plainBytes) block.resize(plainBytes - made);
    made += block.size();
    z.next_in = block.data();
    z.avail_in = static_cast<uInt>(block.size());
    const int flush = made >= plainBytes ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = chunk;
      z.avail_out = sizeof chunk;
      deflate(&z, flush);
      out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return out;
}

const std::vector<std::uint8_t>& streamOf(std::size_t mib) {
  static std::map<std::size_t, std::vector<std::uint8_t>> made;
  auto it = made.find(mib);
  if (it == made.end()) it = made.emplace(mib, skeletonStream(mib << 20)).first;
  return it->second;
}

void BM_InflateSkeletonStream(benchmark::State& state) {
  const std::size_t mib = static_cast<std::size_t>(state.range(0));
  const auto& packed = streamOf(mib);
  long peak = 0;
  std::size_t inflated = 0;
  bool refused = false;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::uint8_t> bytes = packed;
    const long before = testsupport::liveBytes;
    testsupport::resetPeakBytes();
    state.ResumeTiming();
    auto input = vantrel::loader::ExtLumenFactory::createInput(std::move(bytes));
    std::uint32_t sum = 0;
    inflated = 0;
    refused = false;
    try {
      for (;;) {
        sum += input->readByte();
        ++inflated;
      }
    } catch (const host::zlib::InputError& e) {
      refused = std::strcmp(e.what(), "Data end") != 0;
    }
    benchmark::DoNotOptimize(sum);
    // The stream itself was allocated before `before`; what is left is the
    // reader's object, its buffer and the inflater.
    peak = testsupport::peakBytes - before;
  }
  state.counters["inflated_MiB"] = static_cast<double>(inflated) / (1 << 20);
  state.counters["compressed_MiB"] = static_cast<double>(packed.size()) / (1 << 20);
  state.counters["peak_inflater_bytes"] = static_cast<double>(peak);
  state.counters["refused"] = refused ? 1 : 0;
  state.SetBytesProcessed(static_cast<std::int64_t>(inflated) * state.iterations());
}
BENCHMARK(BM_InflateSkeletonStream)->Arg(1)->Arg(8)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
