// A conveyor move's belt animation: the layer's play over a belt's cells
// (the tiles run once per cell of travel, the lamps light on the first
// run), with the display frames until the run ends, on the demo pack's
// belt tiles. Belts drawn by the benchmark's seeded generator (closed
// rectangular loops of 4 to 30 cells on a 12 x 12 board); each is built
// and warmed by one move outside the timing, then moves 32 times with a
// seeded travel of 1 to 3 cells, then gives its tiles back to the pools for
// the next belt. Counters: heap allocations and tiles per move.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apps/m3/BoardGraphics.h"
#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/tween/Tween.h"
#include "host/headless/HeadlessEngine.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorDirections.h"
#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorTile.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using vantrel::game::Direction;
using vantrel::game::GameCell;
using vantrel::game::core::controllers::conveyor::ConveyorDirections;
using vantrel::graphics::layers::conveyor::ConveyorLayer;

constexpr int SIDE = 12;
constexpr int MOVES_PER_BELT = 32;
constexpr float FRAME = 1.0f / 60;

const Direction* towards(const GameCell& from, const GameCell& to) {
  return Direction::getDirection(to.posX() - from.posX(), to.posY() - from.posY());
}

struct Belt {
  std::shared_ptr<vantrel::game::FieldTable> table;
  std::shared_ptr<ConveyorLayer> layer;
  ConveyorLayer::CellList cells;
};

struct Belts {
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
  std::unique_ptr<m3::BoardGraphics> graphics;
  Belt belt;
  std::mt19937 random{20261228};

  Belts() {
    // The display list's juggler drives the armatures and the tween clock.
    graphics = std::make_unique<m3::BoardGraphics>(M3_BENCH_CONTENT_DIR);
  }
  // The next seeded belt in place of the last, warmed by one move.
  void nextBelt() {
    if (belt.layer) {
      belt.layer->removeFromParent(false);
      belt.layer->dispose();
    }
    belt = Belt();
    std::vector<std::string> rows(SIDE, std::string(SIDE, 'R'));
    {
      belt.table = fixture::board({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8],
                                   rows[9], rows[10], rows[11]});
      belt.layer = std::make_shared<ConveyorLayer>();
      belt.layer->_table = belt.table.get();
      belt.layer->initialise();
      // A closed loop round a rectangle, clockwise.
      const int w = 2 + static_cast<int>(random() % 7), h = 2 + static_cast<int>(random() % 7);
      const int x0 = static_cast<int>(random() % (SIDE - w)), y0 = static_cast<int>(random() % (SIDE - h));
      for (int x = x0; x < x0 + w; ++x) belt.cells.push_back(belt.table->getCell(x, y0));
      for (int y = y0 + 1; y < y0 + h; ++y) belt.cells.push_back(belt.table->getCell(x0 + w - 1, y));
      for (int x = x0 + w - 2; x >= x0; --x) belt.cells.push_back(belt.table->getCell(x, y0 + h - 1));
      for (int y = y0 + h - 2; y > y0; --y) belt.cells.push_back(belt.table->getCell(x0, y));
      const std::size_t n = belt.cells.size();
      for (std::size_t k = 0; k < n; ++k) {
        GameCell* here = belt.cells[k];
        ConveyorDirections sides(towards(*here, *belt.cells[(k + n - 1) % n]), towards(*here, *belt.cells[(k + 1) % n]));
        if (const char* id = belt.layer->getEffectName(&sides))
          belt.layer->createCellGraphic(here, id, belt.layer->isLayerTop(id));
      }
      root->addChild(belt.layer);
    }
    move(3);
  }
  ~Belts() {
    if (belt.layer) belt.layer->dispose();
    belt = Belt();
    tween::Tween::destroy();
    graphics.reset();
    lumen->dispose();
  }
  // One move: the run over the belt, then frames until it has ended.
  void move(int steps) {
    belt.layer->play(belt.cells, steps);
    const float length = belt.layer->tileOf(belt.cells.front())->totalTime();
    const int frames = static_cast<int>((static_cast<float>(steps) * length) / FRAME) + 2;
    for (int f = 0; f < frames; ++f) engine.step(FRAME);
  }
};

void BM_ConveyorMoveBeltAnimation(benchmark::State& state) {
  Belts board;
  board.nextBelt();
  long allocations = 0, moves = 0, tiles = 0;
  for (auto _ : state) {
    if (moves > 0 && moves % MOVES_PER_BELT == 0) {
      state.PauseTiming();
      board.nextBelt();
      state.ResumeTiming();
    }
    const int travel = 1 + static_cast<int>(board.random() % 3);
    const long before = testsupport::allocations.load();
    board.move(travel);
    allocations += testsupport::allocations.load() - before;
    tiles += static_cast<long>(board.belt.cells.size());
    ++moves;
  }
  state.counters["allocs_per_move"] = moves ? static_cast<double>(allocations) / static_cast<double>(moves) : 0;
  state.counters["tiles_per_move"] = moves ? static_cast<double>(tiles) / static_cast<double>(moves) : 0;
}

BENCHMARK(BM_ConveyorMoveBeltAnimation)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
