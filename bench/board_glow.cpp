// The board's edge glow on the recording back-end with the demo pack's
// graphics and particles, on the 9 x 9 demo level 4. Cases: a display frame
// with the glow on (the frame's own cost without the glow is the baseline
// case), the glow's own step (both simulations advanced one frame), and
// outlining the board afresh. Counters: draw calls the glow adds to a frame,
// its simulations and emit points, heap allocations per timed iteration.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/LevelScene.h"
#include "display/particles/PDParticleSystemOptimized.h"
#include "host/engine/DrawCall.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/graphics/FieldGlow.h"
#include "vantrel/graphics/FieldWrapper.h"

namespace {

struct Scene : bench::LevelScene {
  Scene() : LevelScene(4) {
    board = get<vantrel::graphics::FieldWrapper>();
    for (int i = 0; i < 5; ++i) frame();
  }
  vantrel::graphics::FieldGlow& glow() { return *board->fieldGlow(); }

  std::shared_ptr<vantrel::graphics::FieldWrapper> board;
};

void frames(benchmark::State& state, bool glowOn) {
  Scene scene;
  if (glowOn) scene.board->showGlow();
  // Let the outline fill with particles before timing.
  for (int i = 0; i < 120; ++i) scene.frame();
  const long before = testsupport::allocations;
  for (auto _ : state) scene.frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(testsupport::allocations - before) / static_cast<double>(state.iterations());
  if (glowOn) {
    // The same board a frame later without the glow.
    const double with = static_cast<double>(scene.engine.drawCalls().size());
    state.counters["emit_points"] = static_cast<double>(scene.glow().horizontal()->emitPoints().size() +
                                                        scene.glow().vertical()->emitPoints().size());
    state.counters["particles"] =
        static_cast<double>(scene.glow().horizontal()->numParticles() + scene.glow().vertical()->numParticles());
    scene.board->hideGlow();
    scene.frame();
    state.counters["glow_draw_calls"] = with - static_cast<double>(scene.engine.drawCalls().size());
    state.counters["simulations"] = 2;
  }
}

void BM_BoardFrameWithEdgeGlow(benchmark::State& state) { frames(state, true); }
BENCHMARK(BM_BoardFrameWithEdgeGlow)->Unit(benchmark::kMicrosecond);

void BM_BoardFrameWithoutGlow(benchmark::State& state) { frames(state, false); }
BENCHMARK(BM_BoardFrameWithoutGlow)->Unit(benchmark::kMicrosecond);

// The glow's simulations alone, one frame each.
void BM_EdgeGlowStep(benchmark::State& state) {
  Scene scene;
  scene.board->showGlow();
  for (int i = 0; i < 120; ++i) scene.frame();
  auto& horizontal = *scene.glow().horizontal();
  auto& vertical = *scene.glow().vertical();
  for (auto _ : state) {
    horizontal.advanceTime(1.f / 60);
    vertical.advanceTime(1.f / 60);
  }
}
BENCHMARK(BM_EdgeGlowStep)->Unit(benchmark::kMicrosecond);

// Outlining the whole board (the bonus phase begins, a camera move ends).
void BM_EdgeGlowPopulate(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.glow().populate();
    scene.glow().hideGlow();
  }
}
BENCHMARK(BM_EdgeGlowPopulate)->Unit(benchmark::kMicrosecond);

}  // namespace
