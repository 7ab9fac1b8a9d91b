// The flower ease's question, asked whenever the stone generator updates its
// ease: the open petal kinds of the flowers on the active area. Boards of the
// two flower levels of the demo pack from many seeds, each asked once before
// timing; heap allocations per warm call are counted (there should be none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "pollek/support/PlayedLevel.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/controllers/ActiveFlowerCount.h"
#include "vantrel/game/controllers/FlowerController.h"

namespace {

using namespace playtest;

void BM_ActiveFlowerTypes(benchmark::State& state) {
  std::vector<std::shared_ptr<vantrel::DataSources>> levels{demoLevel(21), demoLevel(22)};
  std::vector<std::unique_ptr<PlayedLevel>> boards;
  std::vector<controllers::FlowerController*> flowers;
  for (int seed = 1; seed <= 32; ++seed) {
    const int number = 21 + seed % 2;
    boards.push_back(std::make_unique<PlayedLevel>(*levels[static_cast<std::size_t>(seed % 2)], number, seed));
    flowers.push_back(boards.back()->injector->getInstance<controllers::FlowerController>().get());
    flowers.back()->activeFlowerTypes();
  }
  std::size_t next = 0;
  long allocations = 0;
  long kinds = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    auto& counts = flowers[next]->activeFlowerTypes();
    allocations += testsupport::allocations.load() - before;
    kinds += static_cast<long>(counts.size());
    benchmark::DoNotOptimize(counts.data());
    next = (next + 1) % flowers.size();
  }
  state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["kinds/call"] = benchmark::Counter(static_cast<double>(kinds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ActiveFlowerTypes)->Unit(benchmark::kNanosecond);

}  // namespace
