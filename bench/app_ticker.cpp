// One tick of the frame ticker with 100 per-frame listeners (what every
// frame pays once the game runs). Counter: heap allocations per tick (the
// target is none); the target time is under 1 microsecond.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include "tests/support/CountingAllocator.h"
#include "vantrel/Ticker.h"
#include "vantrel/domain/SingletonManager.h"

static void BM_TickerTick100(benchmark::State& state) {
  vantrel::Ticker* ticker = vantrel::Ticker::getInstance();
  ticker->init();
  float sink = 0;
  for (int i = 0; i < 100; ++i) ticker->addListener(vantrel::Ticker::callback([&sink](float ms) { sink += ms; }));
  ticker->addListenerSec1(vantrel::Ticker::callback([&sink](float ms) { sink -= ms; }));
  ticker->advanceTime(0.016f);
  const long before = testsupport::allocations.load();
  long ticks = 0;
  for (auto _ : state) {
    ticker->advanceTime(0.016f);
    ++ticks;
  }
  benchmark::DoNotOptimize(sink);
  state.counters["allocs_per_tick"] =
      ticks ? static_cast<double>(testsupport::allocations.load() - before) / static_cast<double>(ticks) : 0;
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
}
BENCHMARK(BM_TickerTick100);

BENCHMARK_MAIN();
