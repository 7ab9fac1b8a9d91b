// A frame of a full 9 x 9 demo board (level 4 of the pack: its background,
// cell backs and ice, masks and clip, and 81 stone views of the title's
// pooled armatures) on the recording back-end while all 81 stones fall: every
// view on its own fall animator from nine cells above its cell. A frame
// advances the animators and draws. When the falls end, they start again
// outside the timed part. Counters: draw calls of the frame and heap
// allocations per frame once warm.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "apps/m3/BoardGraphics.h"
#include "apps/m3/BoardScene.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "host/engine/DrawCall.h"
#include "host/headless/HeadlessEngine.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"

namespace {

using vantrel::game::GameStonePtr;
using vantrel::game::PathItemPool;

struct Falling {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  m3::BoardGraphics graphics{M3_BENCH_CONTENT_DIR};
  std::shared_ptr<vantrel::DataSources> level;
  std::unique_ptr<m3::HeadlessGame> game;
  std::unique_ptr<m3::BoardScene> scene;
  std::vector<GameStonePtr> stones;

  Falling() {
    m3::ContentPack pack(M3_BENCH_CONTENT_DIR);
    level = pack.load(4);
    m3::HeadlessGame::prepare(*level);
    game = std::make_unique<m3::HeadlessGame>(*level, 4, 7);
    // The board stands still: only the views move.
    lumen::animation::Juggler::current()->remove(game->timeline);
    game->settle();
    scene = std::make_unique<m3::BoardScene>(*game, *root, 0.f, 0.f);
    for (int y = 0; y < game->field->height(); ++y)
      for (int x = 0; x < game->field->width(); ++x)
        if (const GameStonePtr& stone = game->field->getStone(x, y)) stones.push_back(stone);
  }
  ~Falling() {
    scene.reset();
    game.reset();
    lumen->dispose();
  }
  void dropAll() {
    for (const GameStonePtr& stone : stones) {
      stone->spawnIteration = 1;
      for (int y = stone->posY() - 9; y <= stone->posY(); ++y)
        stone->movePath.push_back(PathItemPool::getItem(stone->posX(), y, y >= 0, false));
      scene->stones().fallStone(stone, 0);
      PathItemPool::releasePathItems(stone->movePath);
      stone->movePath.clear();
    }
  }
  bool anyFalling() const {
    for (const auto& [stone, view] : scene->stones().wrappers())
      if (view->currentAnimator()) return true;
    return false;
  }
};

void BM_BoardFrameAllStonesFalling(benchmark::State& state) {
  Falling board;
  // Warm: pools, draw lists and scratch grown by a whole fall.
  board.dropAll();
  while (board.anyFalling()) board.engine.step(1.0 / 60);
  board.dropAll();
  long allocations = 0, frames = 0, falls = 1;
  double draws = 0;
  for (auto _ : state) {
    if (!board.anyFalling()) {
      state.PauseTiming();
      board.dropAll();
      ++falls;
      state.ResumeTiming();
    }
    const long before = testsupport::allocations.load();
    board.engine.step(1.0 / 60);
    allocations += testsupport::allocations.load() - before;
    draws += static_cast<double>(board.engine.drawCalls().size());
    ++frames;
  }
  state.counters["stones"] = static_cast<double>(board.stones.size());
  state.counters["frames_per_fall"] = static_cast<double>(frames) / static_cast<double>(falls);
  state.counters["draw_calls"] = frames ? draws / static_cast<double>(frames) : 0;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

BENCHMARK(BM_BoardFrameAllStonesFalling)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
