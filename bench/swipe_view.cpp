// One redraw of a chain drag on a full 9 x 9 demo board (level 4 of the
// pack, the title's pooled stone armatures on the recording back-end): the
// swipe view given a chain of 2 to 8 neighbouring stones and the stones that
// stay lit, as the chain controller hands it at each step of a drag. 4096
// chains from a seeded walk, each drawn step by step; a display frame
// between redraws (untimed) lets the pulses and fades run. Counters: line
// clips made once warm (none: they come back to their pool), heap
// allocations per redraw (the tweens of the pulses and the one fade).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "DemoBoard.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/SwipeViewController.h"
#include "vantrel/graphics/pools/EffectsPool.h"

namespace {

using vantrel::game::GameStone;
using StoneList = vantrel::graphics::SwipeViewController::StoneList;

struct Step {
  GameStone* start;
  StoneList chain;
  StoneList lit;
};

struct Board : benchsupport::DemoBoard {
  vantrel::graphics::SwipeViewController* view = nullptr;
  std::vector<Step> steps;

  Board() : DemoBoard(4, 7) {
    view = game->factory->swipeView;
    // Seeded walks over neighbouring cells; every prefix is one redraw.
    std::mt19937 random(20261228);
    const int w = game->field->width(), h = game->field->height();
    for (int n = 0; n < 4096; ++n) {
      std::vector<std::pair<int, int>> cells{{static_cast<int>(random() % w), static_cast<int>(random() % h)}};
      const int length = 2 + static_cast<int>(random() % 7);
      while (static_cast<int>(cells.size()) < length + 1) {
        const auto [x, y] = cells.back();
        const int nx = x + static_cast<int>(random() % 3) - 1, ny = y + static_cast<int>(random() % 3) - 1;
        bool used = nx < 0 || ny < 0 || nx >= w || ny >= h;
        for (const auto& c : cells) used = used || c == std::pair{nx, ny};
        if (!used) cells.emplace_back(nx, ny);
        if (random() % 16 == 0) break;
      }
      Step step{game->field->getStone(cells[0].first, cells[0].second).get(), {}, {}};
      for (std::size_t i = 1; i < cells.size(); ++i) {
        step.chain.push_back(game->field->getStone(cells[i].first, cells[i].second).get());
        step.lit.clear();
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            if (random() % 3 == 0) step.lit.push_back(game->field->getStone(x, y).get());
        steps.push_back(step);
      }
    }
  }
};

void BM_SwipeRedraw(benchmark::State& state) {
  Board board;
  // Warm: every pool and scratch list grown by a pass over all steps.
  for (const Step& s : board.steps) {
    board.view->updateShowed(s.start, &s.chain, &s.lit);
    board.engine.step(1.0 / 60);
  }
  board.view->clearLines();
  const std::size_t idleBefore =
      vantrel::graphics::pools::EffectsPool::idleCount(vantrel::graphics::SwipeViewController::SWIPE_LINE);
  long allocations = 0, redraws = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    const Step& s = board.steps[next];
    next = (next + 1) % board.steps.size();
    const long before = testsupport::allocations.load();
    board.view->updateShowed(s.start, &s.chain, &s.lit);
    allocations += testsupport::allocations.load() - before;
    ++redraws;
    state.PauseTiming();
    board.engine.step(1.0 / 60);
    state.ResumeTiming();
  }
  board.view->clearLines();
  const std::size_t idleAfter =
      vantrel::graphics::pools::EffectsPool::idleCount(vantrel::graphics::SwipeViewController::SWIPE_LINE);
  state.counters["steps"] = static_cast<double>(board.steps.size());
  state.counters["line_clips_made"] = static_cast<double>(idleAfter) - static_cast<double>(idleBefore);
  state.counters["allocs_per_redraw"] = redraws ? static_cast<double>(allocations) / static_cast<double>(redraws) : 0;
}

BENCHMARK(BM_SwipeRedraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
