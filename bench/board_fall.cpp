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

#include "DemoBoard.h"
#include "host/engine/DrawCall.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"

namespace {

using vantrel::game::GameStonePtr;
using vantrel::game::PathItemPool;

struct Falling : benchsupport::DemoBoard {
  std::vector<GameStonePtr> stones;

  Falling() : DemoBoard(4, 7) {
    for (int y = 0; y < game->field->height(); ++y)
      for (int x = 0; x < game->field->width(); ++x)
        if (const GameStonePtr& stone = game->field->getStone(x, y)) stones.push_back(stone);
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
