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

#include "apps/m3/BoardGraphics.h"
#include "apps/m3/BoardScene.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "host/headless/HeadlessEngine.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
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

struct Board {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  m3::BoardGraphics graphics{M3_BENCH_CONTENT_DIR};
  std::shared_ptr<vantrel::DataSources> level;
  std::unique_ptr<m3::HeadlessGame> game;
  std::unique_ptr<m3::BoardScene> scene;
  vantrel::graphics::SwipeViewController* view = nullptr;
  std::vector<Step> steps;

  Board() {
    m3::ContentPack pack(M3_BENCH_CONTENT_DIR);
    level = pack.load(4);
    m3::HeadlessGame::prepare(*level);
    game = std::make_unique<m3::HeadlessGame>(*level, 4, 7);
    lumen::animation::Juggler::current()->remove(game->timeline);
    game->settle();
    scene = std::make_unique<m3::BoardScene>(*game, *root, 0.f, 0.f);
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
  ~Board() {
    scene.reset();
    game.reset();
    lumen->dispose();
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
