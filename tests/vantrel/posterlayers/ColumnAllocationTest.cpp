// A hit column part gets a new tile and a burst of its own id at each hit:
// once the ids are known, naming them makes no string, and every tile of an
// id holds the process's one copy of it. Counts every operator new of this
// test binary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "support/CountingAllocator.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/ColumnTile.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using testsupport::allocations;
using vantrel::game::Direction;
using vantrel::game::GameCell;
using vantrel::game::stonesComponents::ColumnData;
using vantrel::graphics::layers::ColumnLayer;
using vantrel::graphics::layers::ColumnTile;

TEST(ColumnAllocation, AHitsIdsAreNamedWithoutAllocatingOnceKnownAndTilesShareThem) {
  auto table = fixture::board({"___", "___", "___"});
  auto data = std::make_shared<ColumnData>();
  data->direction = Direction::RIGHT;
  data->type = ColumnData::PROGRESS;
  for (int x = 0; x < 3; ++x) {
    GameCell* cell = table->getCell(x, 1);
    data->cellsArea.push_back(cell);
    data->setCellHealth(cell, 2);
    cell->columnData = data;
  }
  // What a hit at the level names: the burst, the fall's clip, the tile.
  struct Names {
    const std::string* burst;
    const std::string* fall;
    const std::string* tile;
  };
  const auto name = [&](int level) {
    const std::string& part = ColumnLayer::partIdText(*data, 1);
    return Names{&ColumnLayer::joinedText(part, "_explode", level), &ColumnLayer::joinedText(part, "_remove"),
                 &ColumnLayer::graphicText(part, level)};
  };
  for (int level = 2; level >= -1; --level) name(level);
  const long before = allocations.load();
  const Names hit = name(1), last = name(0), below = name(-1);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(*hit.burst, "middle_horizontal_progress_explode1");
  EXPECT_EQ(*below.burst, "middle_horizontal_progress_explode-1");
  EXPECT_EQ(*hit.fall, "middle_horizontal_progress_remove");
  EXPECT_EQ(*hit.tile, "middle_horizontal_progress1");
  EXPECT_EQ(*last.tile, "middle_horizontal_progress_destroyed");
  EXPECT_EQ(below.tile, last.tile);

  auto layer = std::make_shared<ColumnLayer>();
  layer->_table = table.get();
  layer->createdView();
  GameCell* struck = table->getCell(1, 1);
  data->setCellHealth(struck, 0);
  layer->removeView(struck);
  EXPECT_EQ(&layer->createView(struck)->animationId(), last.tile);
  const std::string& first = ColumnLayer::graphicText(ColumnLayer::partIdText(*data, 0), 2);
  EXPECT_EQ(&layer->tileOf(table->getCell(0, 1))->animationId(), &first);
  layer->dispose();
}

// The hits of one move may make every tile of the board's columns anew while
// the old ones still go: the layer's set-up leaves idle blocks for that many
// (and then some, as the move's other views of their size take theirs).
TEST(ColumnAllocation, AMoveMakingEveryTileAnewTakesTheBlocksKeptAtSetUp) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  auto table = fixture::board({"____", "____", "____"});
  auto data = std::make_shared<ColumnData>();
  data->direction = Direction::LEFT;
  data->type = ColumnData::PROGRESS;
  for (int x = 0; x < 4; ++x) {
    GameCell* cell = table->getCell(x, 1);
    data->cellsArea.push_back(cell);
    data->setCellHealth(cell, 2);
    cell->columnData = data;
  }
  auto layer = std::make_shared<ColumnLayer>();
  layer->_table = table.get();
  layer->createdView();
  // A tile's first removal starts its delayed-call store.
  layer->removeView(table->getCell(0, 1));
  layer->createView(table->getCell(0, 1));
  // The scene objects of more views than the hits make, gone again: their
  // blocks and the scene's room wait, as a board's drawing leaves them.
  { std::vector<std::shared_ptr<lumen::display::Sprite>> drawn(16);
    for (auto& sprite : drawn) sprite = std::make_shared<lumen::display::Sprite>(); }
  std::vector<ColumnLayer::TilePtr> going;
  going.reserve(12);
  for (const auto& entry : layer->tiles()) going.push_back(entry.second);
  // Twice over: the second hit's tiles while the first's are still held.
  // Only the tiles' making is counted (a removal kills the tile's tweens).
  long made = 0;
  for (int hit = 0; hit < 2; ++hit)
    for (int x = 0; x < 4; ++x) {
      GameCell* cell = table->getCell(x, 1);
      data->setCellHealth(cell, 1 - hit);
      layer->removeView(cell);
      const long before = allocations.load();
      going.push_back(layer->createView(cell)->sharedFromThis<ColumnTile>());
      made += allocations.load() - before;
    }
  EXPECT_EQ(made, 0);
  ASSERT_EQ(layer->tiles().size(), 4u);
  for (int x = 0; x < 4; ++x)
    EXPECT_EQ(layer->tileOf(table->getCell(x, 1))->animationId(),
              ColumnLayer::graphicText(ColumnLayer::partIdText(*data, x), 0));
  going.clear();
  layer->dispose();
}

}  // namespace
