// Skeleton parsing: the largest demo skeleton and generated skeletons of
// growing size, through the zlib source and straight from the AMF3 bytes,
// local and global transforms. Throughput counts decompressed bytes (the
// records are freed outside the timing);
// "kept/byte" is the heap a parsed skeleton holds per decompressed byte,
// which stays flat as files grow: memory follows the records, and no tree
// or whole decompressed copy is kept.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <vector>

#include "animation/objects/ObjectDataParserAmf.h"
#include "animation/objects/RigData.h"
#include "content/tools/rig/RigEncoder.h"
#include "host/zlib/AmfCompressedInput.h"
#include "host/zlib/BytesInput.h"

namespace {

namespace fs = std::filesystem;
using contenttools::EncodeOptions;
using contenttools::TransformMode;

struct Sample {
  std::vector<std::uint8_t> compressed;
  std::vector<std::uint8_t> plain;
};

Sample encode(const contenttools::SourceNode& source, std::optional<TransformMode> mode = std::nullopt) {
  EncodeOptions packed, raw;
  packed.mode = raw.mode = mode;
  raw.compress = false;
  return {contenttools::encodeSkeleton(source, packed), contenttools::encodeSkeleton(source, raw)};
}

// The demo source whose file is largest once decompressed.
const Sample& largestDemo() {
  static const Sample sample = [] {
    Sample best;
    for (const auto& e : fs::directory_iterator(M3_BENCH_SKELETON_SOURCES)) {
      if (e.path().extension() != ".rig") continue;
      Sample s = encode(contenttools::readRigSourceFile(e.path().string()));
      if (s.plain.size() > best.plain.size()) best = std::move(s);
    }
    return best;
  }();
  return sample;
}

// A seeded skeleton: `bones` bones in random chains, one slot each, six
// animations with a timeline per bone and random keys.
std::string generated(int bones, std::uint32_t seed) {
  std::mt19937 random(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  std::ostringstream out;
  out << "skeleton gen" << seed << " frameRate=30\narmature gen\nbone b0\n";
  for (int b = 1; b < bones; ++b) out << "bone b" << b << " parent=b" << pick(std::max(0, b - 4), b - 1) << "\n";
  out << "skin default\n";
  for (int b = 0; b < bones; ++b) out << "slot b" << b << " parent=b" << b << " z=" << b % 256 << "\ndisplay img" << b % 7 << " type=image pX=8 pY=8\n";
  for (int a = 0; a < 6; ++a) {
    out << "animation anim" << a << " duration=60 loop=0\n";
    for (int b = 0; b < bones; ++b) {
      out << "timeline b" << b << "\n";
      int left = 60;
      while (left > 0) {
        const int d = std::min(left, pick(3, 15));
        left -= d;
        out << "key duration=" << d << " x=" << pick(-40, 40) << " y=" << pick(-40, 40) << " skX=" << pick(-30, 30)
            << " skY=" << pick(-30, 30) << " scX=1." << pick(0, 3) << " aM=" << pick(50, 100) << "\n";
      }
    }
  }
  return out.str();
}

const std::vector<Sample>& generatedSet(int bones, TransformMode mode) {
  static std::map<std::pair<int, TransformMode>, std::vector<Sample>> sets;
  auto& set = sets[{bones, mode}];
  if (set.empty())
    for (std::uint32_t seed = 1; seed <= 8; ++seed)
      set.push_back(encode(contenttools::parseRigSource(generated(bones, seed), "generated"), mode));
  return set;
}

template <class Input>
void parseAll(benchmark::State& state, const std::vector<const Sample*>& samples, bool compressed) {
  std::size_t bytes = 0, k = 0;
  {
    const std::size_t before = mallinfo2().uordblks;
    std::shared_ptr<rig::objects::RigData> kept;
    {
      Input input(compressed ? samples[0]->compressed : samples[0]->plain);
      kept = rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(input);
    }
    state.counters["kept/byte"] = static_cast<double>(mallinfo2().uordblks - before) /
                                  static_cast<double>(samples[0]->plain.size());
  }
  std::vector<std::shared_ptr<rig::objects::RigData>> parsed;
  parsed.reserve(64);
  for (auto _ : state) {
    const Sample& s = *samples[k++ % samples.size()];
    Input input(compressed ? s.compressed : s.plain);
    parsed.push_back(rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(input));
    bytes += s.plain.size();
    // Freeing the records is not parsing: done in batches, outside the timing.
    if (parsed.size() == parsed.capacity()) {
      state.PauseTiming();
      parsed.clear();
      state.ResumeTiming();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_LargestDemo(benchmark::State& state) {
  const bool compressed = state.range(0) == 1;
  state.SetLabel(compressed ? "zlib" : "raw");
  if (compressed) parseAll<host::zlib::AmfCompressedInput>(state, {&largestDemo()}, true);
  else parseAll<host::zlib::BytesInput>(state, {&largestDemo()}, false);
}
BENCHMARK(BM_LargestDemo)->Arg(1)->Arg(0);

void BM_Generated(benchmark::State& state) {
  const int bones = static_cast<int>(state.range(0));
  const TransformMode mode = state.range(1) ? TransformMode::Global : TransformMode::Local;
  std::vector<const Sample*> samples;
  for (const Sample& s : generatedSet(bones, mode)) samples.push_back(&s);
  state.SetLabel(std::string(mode == TransformMode::Global ? "global" : "local") + ", " +
                 std::to_string(samples[0]->plain.size() / 1024) + " KB");
  parseAll<host::zlib::AmfCompressedInput>(state, samples, true);
}
BENCHMARK(BM_Generated)->Args({8, 0})->Args({32, 0})->Args({128, 0})->Args({8, 1})->Args({32, 1})->Args({128, 1});

}  // namespace
