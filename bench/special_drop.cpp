// A special drop: a stone spawned by a special drop source starts to fall,
// the layer plays that source's arrow, and the view advances a frame. The
// views stand on 64 seeded 9 x 9 boards of the demo pack's art (two to five
// sources each: poly and single views, any fall direction, one to seven
// thumbnails); every drop picks the next source of a seeded list of 4096.
// Counter: heap allocations per drop once warm (nothing is created per
// drop: a drop only restarts an arrow animation).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "apps/m3/BoardGraphics.h"
#include "display/animation/Juggler.h"
#include "host/headless/HeadlessEngine.h"
#include "pollek/graphics/specialDrop/PollekSpecialDropArrowFactory.h"
#include "tests/support/CountingAllocator.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/specialDrop/SpecialDropArrowView.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using vantrel::game::CellDropArrowType;
using vantrel::game::Direction;
using vantrel::game::GameCell;
using vantrel::game::GameStone;
using vantrel::game::StoneType;

struct Drops {
  host::headless::HeadlessEngine engine;
  lumen::animation::Juggler juggler;
  std::unique_ptr<m3::BoardGraphics> graphics;
  pollek::graphics::specialDrop::PollekSpecialDropArrowFactory factory;
  vantrel::graphics::FieldItemsVisibilityController visibility;
  std::vector<std::shared_ptr<vantrel::game::FieldTable>> tables;
  std::vector<std::shared_ptr<vantrel::graphics::layers::SpecialDropLayer>> layers;
  // A falling stone per source with a view.
  std::vector<std::pair<vantrel::graphics::layers::SpecialDropLayer*, std::shared_ptr<GameStone>>> falls;
  std::vector<std::size_t> order;

  Drops() {
    lumen::animation::Juggler::setCurrent(&juggler);
    graphics = std::make_unique<m3::BoardGraphics>(M3_BENCH_CONTENT_DIR);
    std::mt19937 random(2024);
    const Direction* falls4[] = {Direction::BOTTOM, Direction::TOP, Direction::LEFT, Direction::RIGHT};
    for (int board = 0; board < 64; ++board) {
      auto table = fixture::board({"RGBYOPRGB", "GBYOPRGBY", "BYOPRGBYO", "YOPRGBYOP", "OPRGBYOPR", "PRGBYOPRG",
                                   "RGBYOPRGB", "GBYOPRGBY", "BYOPRGBYO"});
      const int sources = 2 + static_cast<int>(random() % 4);
      for (int s = 0; s < sources; ++s) {
        GameCell* cell = table->getCell(static_cast<int>(random() % 9), static_cast<int>(random() % 9));
        cell->setDirection(falls4[random() % 4]);
        auto stones = std::make_shared<std::vector<std::shared_ptr<GameStone>>>();
        const int count = 1 + static_cast<int>(random() % 7);
        for (int i = 0; i < count; ++i)
          stones->push_back(std::make_shared<GameStone>(StoneType::regularsTypes()[random() % 7], 0, 0));
        cell->dropData = std::make_shared<vantrel::game::stonesComponents::DropData>(
            random() % 2 ? CellDropArrowType::SPECIAL : CellDropArrowType::SPECIAL_SINGLE, stones);
      }
      auto layer = std::make_shared<vantrel::graphics::layers::SpecialDropLayer>();
      layer->_table = table.get();
      layer->_specialDropArrowFactory = &factory;
      layer->_visibilityController = &visibility;
      layer->initialize();
      layer->initializeCells();
      for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) layer->updateCellGraphics(table->getCell(x, y));
      for (const auto& [cell, view] : layer->cellsSpecial().entries()) {
        auto stone = std::make_shared<GameStone>(StoneType::RED, cell->posX(), cell->posY());
        stone->spawnedCell = cell;
        falls.emplace_back(layer.get(), stone);
      }
      tables.push_back(table);
      layers.push_back(layer);
    }
    for (int i = 0; i < 4096; ++i) order.push_back(random() % falls.size());
  }
  ~Drops() {
    for (const auto& layer : layers) layer->dispose();
    layers.clear();
    falls.clear();
    tables.clear();
    graphics.reset();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
};

void BM_SpecialDrop(benchmark::State& state) {
  Drops drops;
  std::size_t next = 0;
  auto drop = [&] {
    const auto& [layer, stone] = drops.falls[drops.order[next++ % drops.order.size()]];
    layer->nextFallStone(stone.get());
    layer->getSpecialDropArrow(stone->spawnedCell)->advanceTime(1.0f / 60);
  };
  // Warm: every arrow has played its drop once.
  for (std::size_t i = 0; i < drops.falls.size() * 2; ++i) drop();
  long allocations = 0;
  long dropsMade = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    drop();
    allocations += testsupport::allocations.load() - before;
    ++dropsMade;
  }
  state.counters["views"] = static_cast<double>(drops.falls.size());
  state.counters["allocs_per_drop"] = static_cast<double>(allocations) / static_cast<double>(dropsMade);
}
BENCHMARK(BM_SpecialDrop);

}  // namespace
