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

#include "apps/m3/BoardGraphics.h"
#include "apps/m3/BoardScene.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/particles/PDParticleSystemOptimized.h"
#include "display/tween/Tween.h"
#include "host/engine/DrawCall.h"
#include "host/headless/HeadlessEngine.h"
#include "inject/Injector.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/DataSources.h"
#include "vantrel/graphics/FieldGlow.h"
#include "vantrel/graphics/FieldWrapper.h"

namespace {

struct Scene {
  Scene() {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    graphics = std::make_unique<m3::BoardGraphics>(M3_BENCH_CONTENT_DIR);
    m3::ContentPack pack(M3_BENCH_CONTENT_DIR);
    source = pack.load(4);
    m3::HeadlessGame::prepare(*source);
    game = std::make_unique<m3::HeadlessGame>(*source, 4, 1);
    scene = std::make_unique<m3::BoardScene>(*game, *root, 0.f, 0.f);
    board = game->injector->getInstance<vantrel::graphics::FieldWrapper>();
    for (int i = 0; i < 5; ++i) frame();
  }
  ~Scene() {
    board.reset();
    scene.reset();
    game.reset();
    tween::Tween::destroy();
    graphics.reset();
    lumen->dispose();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  void frame() {
    juggler.advanceTime(1.f / 60);
    engine.step(1.0 / 60.0);
  }
  vantrel::graphics::FieldGlow& glow() { return *board->fieldGlow(); }

  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  lumen::animation::Juggler juggler;
  std::unique_ptr<m3::BoardGraphics> graphics;
  std::shared_ptr<vantrel::DataSources> source;
  std::unique_ptr<m3::HeadlessGame> game;
  std::unique_ptr<m3::BoardScene> scene;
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
