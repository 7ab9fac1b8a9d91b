// The image pool filling itself: 250 texture-less images per frame until
// 4000 are ready (16 frames), on the recording back-end with the display
// list running. Time per iteration is the whole fill; per-frame figures are
// that divided by 16.
#include <benchmark/benchmark.h>

#include <memory>

#include "display/core/Lumen.h"
#include "display/display/Image.h"
#include "display/display/ImagePool.h"
#include "display/display/Sprite.h"
#include "host/engine/SceneObject.h"
#include "host/headless/HeadlessEngine.h"

namespace {

void BM_DisplayImagePoolFill(benchmark::State& state) {
  host::headless::HeadlessEngine engine;
  auto root = std::make_shared<lumen::display::Sprite>();
  auto lumen = std::make_shared<lumen::core::Lumen>(root);
  engine.steps(2);
  const int frames = lumen::display::ImagePool::POLL_SIZE / lumen::display::ImagePool::IMAGES_PER_FRAME;
  for (auto _ : state) {
    auto holder = host::engine::SceneObject::create("pool");
    auto* pool = holder->addComponent<lumen::display::ImagePool>();
    engine.steps(frames + 1);
    benchmark::DoNotOptimize(pool->ready());
    state.PauseTiming();
    holder->destroy();
    engine.step();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["images"] = lumen::display::ImagePool::POLL_SIZE;
  lumen->dispose();
}

BENCHMARK(BM_DisplayImagePoolFill)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
