// The board view on the recording back-end with the demo pack's graphics,
// on m3's headless wiring. Cases: a frame of a resting board (demo level 4,
// 9 x 9); one camera-glide step of the tall demo level 25 (the moving
// layers and the camera clipping, not the draw); a display-clock frame
// while all 81 stones of level 4 fall (each from nine cells above its own
// cell; a new fall starts, untimed, once they all rest); and taking and
// returning a stone armature from its warm pool. Counters: draw calls of
// the frame, cells the clipping visited per step, heap allocations per
// timed iteration.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/LevelScene.h"
#include "host/engine/DrawCall.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/ArmaturePool.h"

namespace {

struct Scene : bench::LevelScene {
  explicit Scene(int number) : LevelScene(number) {
    board = get<vantrel::graphics::FieldWrapper>();
    stones = get<vantrel::graphics::layers::StoneLayer>();
  }
  // The engine's frame alone: the stones' own animators, without the juggler.
  void frame() { engine.step(1.0 / 60.0); }

  std::shared_ptr<vantrel::graphics::FieldWrapper> board;
  std::shared_ptr<vantrel::graphics::layers::StoneLayer> stones;
};

void BM_RestingBoardFrame(benchmark::State& state) {
  Scene scene(4);
  for (int i = 0; i < 5; ++i) scene.frame();
  const long before = testsupport::allocations;
  for (auto _ : state) scene.frame();
  state.counters["draw_calls"] = static_cast<double>(scene.engine.drawCalls().size());
  state.counters["allocs_per_frame"] =
      static_cast<double>(testsupport::allocations - before) / static_cast<double>(state.iterations());
  state.counters["board_cells"] = scene.game->field->width() * scene.game->field->height();
}
BENCHMARK(BM_RestingBoardFrame)->Unit(benchmark::kMicrosecond);

void BM_CameraGlideClipping(benchmark::State& state) {
  Scene scene(25);
  auto cameras = scene.game->injector->getInstance<vantrel::game::camera::CameraController>();
  auto clip = scene.game->injector->getInstance<vantrel::graphics::FieldItemsVisibilityController>();
  const auto from = scene.board->getCoordsForCamera(*cameras->getCamera(0));
  const auto to = scene.board->getCoordsForCamera(*cameras->getCamera(1));
  constexpr int STEPS = 90;  // a glide of 1.5 s at 60 frames a second
  int step = 0;
  const long visitedBefore = clip->visitedCells();
  const long before = testsupport::allocations;
  for (auto _ : state) {
    // Down and back up again, one frame's step at a time.
    const int phase = step % (2 * STEPS);
    const float share = static_cast<float>(phase < STEPS ? phase : 2 * STEPS - phase) / STEPS;
    const float y = from.y + (to.y - from.y) * share;
    scene.board->onMoveFieldNextStepStarring(foundation::geom::Point(from.x, y));
    scene.board->fieldAnimationX(from.x);
    scene.board->fieldAnimationY(y);
    ++step;
  }
  state.counters["cells_per_step"] =
      static_cast<double>(clip->visitedCells() - visitedBefore) / static_cast<double>(state.iterations());
  state.counters["allocs_per_step"] =
      static_cast<double>(testsupport::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CameraGlideClipping)->Unit(benchmark::kMicrosecond);

// Every stone of the board falls from nine cells above its own.
int startFalls(Scene& scene) {
  int falling = 0;
  const vantrel::game::GameField& field = *scene.game->field;
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const auto& stone = field.getStone(x, y);
      if (!stone) continue;
      stone->spawnIteration = 1;
      stone->movePath.push_back(vantrel::game::PathItemPool::getItem(x, y - 9, true, false));
      stone->movePath.push_back(vantrel::game::PathItemPool::getItem(x, y, true, false));
      if (scene.stones->fallStone(stone, 0) > 0) ++falling;
      vantrel::game::PathItemPool::releasePath(stone->movePath);
    }
  return falling;
}

bool anyFalling(Scene& scene) {
  for (const auto& [stone, view] : scene.stones->wrappers())
    if (view && view->currentAnimator()) return true;
  return false;
}

void BM_FallingStonesFrame(benchmark::State& state) {
  Scene scene(4);
  // The stones fall without a move, so the hint search would start on the
  // resting model every few seconds of the same clock; it is no part of a
  // falling frame (in play it waits for the cascade's end).
  scene.game->injector->getInstance<vantrel::game::unitTest::behaviorPatterns::HintsManager>()->stopAnalyzeCombinations();
  int falling = startFalls(scene);
  // Warm: one whole fall and bounce, then a fresh start.
  while (anyFalling(scene)) scene.juggler.advanceTime(1.f / 60);
  falling = startFalls(scene);
  long allocations = 0;
  for (auto _ : state) {
    if (!anyFalling(scene)) {
      state.PauseTiming();
      falling = startFalls(scene);
      state.ResumeTiming();
    }
    const long before = testsupport::allocations;
    scene.juggler.advanceTime(1.f / 60);
    allocations += testsupport::allocations - before;
  }
  state.counters["falling_stones"] = falling;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FallingStonesFrame)->Unit(benchmark::kMicrosecond);

void BM_StoneArmatureTakeAndReturn(benchmark::State& state) {
  Scene scene(4);
  using vantrel::graphics::pools::ArmaturePool;
  // Warm: one round trip.
  ArmaturePool::putToPool("red", ArmaturePool::getFromPool("red"));
  const long before = testsupport::allocations;
  for (auto _ : state) {
    auto armature = ArmaturePool::getFromPool("red");
    benchmark::DoNotOptimize(armature.get());
    ArmaturePool::putToPool("red", std::move(armature));
  }
  state.counters["allocs_per_round_trip"] =
      static_cast<double>(testsupport::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StoneArmatureTakeAndReturn);

}  // namespace

BENCHMARK_MAIN();
