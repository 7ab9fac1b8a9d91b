// The moving-mechanics demo levels (platforms, conveyors, swap blocks)
// played by a seeded player with the board on screen: after every move the
// belt tiles, portals and swap-block views stand on the cells the model
// says, and the belt's tiles and lamps are the ones built at the start.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/SwapblockView.h"
#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorPortalLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorTile.h"
#include "vantrel/support/DemoBoardScene.h"

namespace {

using vantrel::game::GameCell;
using vantrel::game::core::controllers::conveyor::ConveyorController;
using vantrel::game::core::controllers::platform::PlatformController;
using vantrel::game::core::controllers::swapblock::SwapblockController;
using vantrel::graphics::layers::SwapblockLayer;
using vantrel::graphics::layers::conveyor::ConveyorLayer;
using vantrel::graphics::layers::conveyor::ConveyorTile;

// An upper limit: a level may run out of moves sooner, and the test asks for at least four.
constexpr int MOVES = 12;

float centre(int position) { return static_cast<float>(position * 64 + 32); }

// What the belts show, by cell: the tile and its lamps.
struct Belt {
  // Addresses kept for comparison, without ownership. Comparing two lamp lists with == therefore
  // asks for the same lamp objects in the same order.
  const ConveyorTile* tile;
  std::vector<const void*> lamps;
};

// Copies the layer's present state into a map of its own, so that a snapshot from before the moves
// can be held against a later one cell by cell.
std::map<const GameCell*, Belt> beltsOf(ConveyorLayer& layer) {
  std::map<const GameCell*, Belt> out;
  for (const auto& [cell, tile] : layer.effects()) {
    Belt belt{tile.get(), {}};
    for (const auto& lamp : tile->lamps()) belt.lamps.push_back(lamp.get());
    out[cell] = belt;
  }
  return out;
}

// Every belt cell has its tile at its centre, and so do the portals.
void expectBeltsOnTheirCells(demoboard::Level& level, ConveyorLayer& layer, const std::string& where) {
  auto controller = level.get<ConveyorController>();
  vantrel::game::FieldTable& table = *level.game->field->table();
  for (const auto& conveyor : controller->getConveyors())
    for (const auto& position : conveyor->path()) {
      GameCell* cell = table.getCell(position->x, position->y);
      auto* tile = layer.getView(position->x, position->y);
      // A failing ASSERT in a helper leaves just the helper: the failure is recorded and the
      // calling test goes on. Here it also keeps a null tile from being dereferenced below.
      ASSERT_NE(tile, nullptr) << where << " at " << position->x << "," << position->y;
      EXPECT_EQ(tile, layer.tileOf(cell)) << where;
      EXPECT_FLOAT_EQ(tile->x(), centre(position->x)) << where;
      EXPECT_FLOAT_EQ(tile->y(), centre(position->y)) << where;
      // A belt cell is a portal when the conveyor gives it an in or an out direction. The check
      // below works both ways: a mouth left on a plain cell fails just as a missing one does.
      const bool portal = conveyor->getPortalInDirection(cell) || conveyor->getPortalOutDirection(cell);
      auto* mouth = layer.portals()->getView(position->x, position->y);
      EXPECT_EQ(mouth != nullptr, portal) << where << " at " << position->x << "," << position->y;
      if (mouth) {
        EXPECT_FLOAT_EQ(mouth->x(), centre(position->x)) << where;
      }
    }
}

void expectSwapblocksOnTheirCells(demoboard::Level& level, SwapblockLayer& layer, const std::string& where) {
  auto controller = level.get<SwapblockController>();
  // Equal counts, with a view looked up for each block below, leave no room for a view whose block
  // is gone.
  ASSERT_EQ(layer.swapViews().size(), controller->getSwapblocks().size()) << where;
  for (const auto& block : controller->getSwapblocks()) {
    auto* view = layer.getSwapblockView(block.get());
    ASSERT_NE(view, nullptr) << where;
    GameCell* cell = block->currentCell;
    ASSERT_NE(cell, nullptr) << where;
    EXPECT_EQ(view->cell, cell) << where;
    // Blocks may share a cell: the table holds the last filed there.
    EXPECT_NE(layer.viewAt(cell->posX(), cell->posY()), nullptr) << where;
    // The cell's list has to hold this very view, not just some view. getListView() refills one
    // shared list, so it is walked at once, before the next call changes it.
    bool listed = false;
    for (const auto& entry : *layer.getListView(cell)) listed |= entry.view.get() == view;
    EXPECT_TRUE(listed) << where;
    EXPECT_FLOAT_EQ(view->x(), centre(cell->posX())) << where << " block from " << block->key;
    EXPECT_FLOAT_EQ(view->y(), centre(cell->posY())) << where << " block from " << block->key;
  }
}

class MovingLevels : public ::testing::TestWithParam<int> {};

TEST_P(MovingLevels, LayersFollowTheirCellsThroughEveryMove) {
  const int number = GetParam();
  demoboard::Level level(number, 5);
  ASSERT_TRUE(level.settle());
  auto belts = level.get<ConveyorLayer>();
  auto walls = level.get<SwapblockLayer>();
  auto board = level.get<vantrel::graphics::FieldWrapper>();
  // The layers checked here have to be the very objects the board wrapper holds; otherwise the
  // test could follow layers that are not on screen.
  ASSERT_EQ(board->_conveyorLayer, belts.get());
  ASSERT_EQ(board->_swapblockLayer, walls.get());
  // Taken once the board has settled and before the first move: the reference for the later
  // comparisons. It may be empty just when the level has no conveyors.
  const auto built = beltsOf(*belts);
  EXPECT_EQ(built.empty(), level.get<ConveyorController>()->getConveyors().empty());
  int moves = 0, carried = 0;
  std::map<const void*, std::pair<int, int>> start;
  for (const auto& block : level.get<SwapblockController>()->getSwapblocks())
    start[block.get()] = {block->currentCell->posX(), block->currentCell->posY()};
  // The limit is tested first, so no further move() is made after the twelfth.
  while (moves < MOVES && level.move()) {
    ++moves;
    const std::string where = "level " + std::to_string(number) + " after move " + std::to_string(moves);
    expectBeltsOnTheirCells(level, *belts, where);
    expectSwapblocksOnTheirCells(level, *walls, where);
    // Reused: the same tiles and lamps on the same cells.
    const auto now = beltsOf(*belts);
    // With equal sizes, finding each built cell in the new map means that both cover the same
    // cells; at() throws on a missing one, which fails the test.
    ASSERT_EQ(now.size(), built.size()) << where;
    for (const auto& [cell, belt] : built) {
      EXPECT_EQ(now.at(cell).tile, belt.tile) << where;
      EXPECT_EQ(now.at(cell).lamps, belt.lamps) << where;
    }
    // Counts sightings, not blocks: a block away from its start cell after three moves adds three,
    // and one that has come back adds nothing.
    for (const auto& block : level.get<SwapblockController>()->getSwapblocks())
      if (start[block.get()] != std::make_pair(block->currentCell->posX(), block->currentCell->posY())) ++carried;
  }
  // Without this, a level that allowed no move would pass with none of the checks in the loop run.
  EXPECT_GE(moves, 4) << "level " << number;
  // The swap-block level moves its movable blocks within these moves.
  if (number == 67) {
    EXPECT_GT(carried, 0);
  }
}

// The generator names the cases by level, such as level_67, so a failing level can be read from
// the test name and picked with a filter.
INSTANTIATE_TEST_SUITE_P(Location9, MovingLevels, ::testing::Values(61, 62, 63, 64, 65, 66, 67, 68),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

}  // namespace
