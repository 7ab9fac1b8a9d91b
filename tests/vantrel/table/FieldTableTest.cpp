/*
 * Checks that FieldTable keeps its cells, stones, camera and areas in step as it is resized,
 * edited, emptied and refilled. The playable area follows the table's size, while the active area
 * is placed around the camera and survives a resize that keeps the cells. Most tests build a small
 * table from rows of letters, where x counts along a row and y counts rows, then check both the
 * table and the cells or stones they still hold. Areas print their end as one past the last cell.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/IllegalOperationError.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using fixture::positions;
using vantrel::game::Direction;
using vantrel::game::FieldTable;
using vantrel::game::GameCell;
using vantrel::game::GameCellPtr;
using vantrel::game::GameStone;
using vantrel::game::GameStonePtr;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::game::camera::CameraItem;
using vantrel::game::selector::SelectType;

TEST(FieldTable, StartsAsNineByNineOfRandomStonesWithoutActiveArea) {
  FieldTable table;
  EXPECT_EQ(table.width(), 9);
  EXPECT_EQ(table.height(), 9);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const GameStonePtr& stone = table.getStone(x, y);
      ASSERT_TRUE(stone);
      EXPECT_EQ(stone->getStoneType(), StoneType::RANDOM);
      EXPECT_EQ(stone->posX(), x);
      EXPECT_EQ(stone->posY(), y);
    }
  }
  // The end is exclusive, so 0 to 9 covers the nine columns and rows, 81 cells in all.
  EXPECT_EQ(table.playableArea()->toString(), "Area: [0:0] to [9:9]");
  EXPECT_FALSE(table.activeArea());
  EXPECT_FALSE(table.currentCamera());
  // Walks cut to the active area cannot run before there is one.
  EXPECT_THROW(table.selectStones(nullptr, SelectType::ACTIVE_FIELD), foundation::errors::IllegalOperationError);
  // Needs an active area as well; it throws here instead of returning an empty box.
  EXPECT_THROW(table.getAreaRect(), foundation::errors::IllegalOperationError);
  EXPECT_EQ(table.selectStones(nullptr, SelectType::ALL_FIELD).size(), 81u);
}

// The camera stands at half the table's size, rounded down, and the area starts half the active
// size, also rounded down, before it. For 9 x 15 with 9 x 9 active, the camera's y is 15 / 2 = 7,
// the area starts at 7 - 4 = 3 and ends at 3 + 9 = 12. In the first case 20 is cut to 9 and 0
// raised to 1, which leaves the single row 4.
TEST(FieldTable, ActiveSizeIsClampedAndCentredOnTheTable) {
  struct Case {
    int width, height, activeWidth, activeHeight;
    int cameraX, cameraY;
    const char* area;
  } cases[] = {
      {9, 9, 20, 0, 4, 4, "Area: [0:4] to [9:5]"},
      {9, 9, 9, 9, 4, 4, "Area: [0:0] to [9:9]"},
      {9, 9, 8, 9, 4, 4, "Area: [0:0] to [8:9]"},
      {9, 9, 3, 3, 4, 4, "Area: [3:3] to [6:6]"},
      {8, 6, 8, 6, 4, 3, "Area: [0:0] to [8:6]"},
      {9, 15, 9, 9, 4, 7, "Area: [0:3] to [9:12]"},
  };
  for (const auto& c : cases) {
    FieldTable table;
    table.resize(c.width, c.height);
    table.setActiveSize(c.activeWidth, c.activeHeight);
    ASSERT_TRUE(table.currentCamera());
    EXPECT_EQ(table.currentCamera()->posX(), c.cameraX);
    EXPECT_EQ(table.currentCamera()->posY(), c.cameraY);
    EXPECT_EQ(table.activeArea()->toString(), c.area);
  }
}

// With the camera at y 10 the nine rows start at 10 - 4 = 6 and end at 15. The first 11 characters
// of the list are three positions, which show that the walk goes down a column before moving to
// the next x.
TEST(FieldTable, CameraMovesTheActiveArea) {
  FieldTable table;
  table.resize(9, 15);
  table.setActiveSize(9, 9);
  auto camera = std::make_shared<CameraItem>(4, 10);
  table.setCamera(camera);
  EXPECT_EQ(table.currentCamera(), camera);
  EXPECT_EQ(table.activeArea()->toString(), "Area: [0:6] to [9:15]");
  EXPECT_EQ(positions(table.selectStones(nullptr, SelectType::ACTIVE_FIELD)).substr(0, 11), "0,6 0,7 0,8");
  // A refused camera must leave the former one in place.
  EXPECT_THROW(table.setCamera(nullptr), foundation::errors::ArgumentError);
  EXPECT_EQ(table.currentCamera(), camera);
}

TEST(FieldTable, ResizeWithoutResetCarriesTheCellsOver) {
  auto table = fixture::board({
      "RGB",
      "YOP",
      "KRG",
  });
  // Held here so that both cells can still be examined after the table has let go of them.
  GameCellPtr kept = table->cells()->getItem(1, 1);
  GameCellPtr dropped = table->cells()->getItem(2, 2);
  GameStonePtr droppedStone = dropped->getStone();

  table->resize(2, 4, false);
  EXPECT_EQ(table->width(), 2);
  EXPECT_EQ(table->height(), 4);
  EXPECT_EQ(table->getCell(1, 1), kept.get());
  EXPECT_EQ(table->getStone(1, 1)->getStoneType(), StoneType::ORANGE);
  ASSERT_TRUE(table->getCell(0, 3));
  EXPECT_FALSE(table->getCell(0, 3)->getStone());  // new positions get empty cells
  EXPECT_FALSE(dropped->getStone());               // cut-off cells are disposed
  EXPECT_EQ(table->playableArea()->toString(), "Area: [0:0] to [2:4]");
  EXPECT_EQ(table->activeArea()->toString(), "Area: [0:0] to [3:3]");  // not touched

  // By default a resize resets: even a cell that fits the new size is emptied and replaced, so
  // (1,1) now has a random stone where the orange one stood.
  table->resize(2, 2);
  EXPECT_FALSE(kept->getStone());
  EXPECT_EQ(table->getStone(1, 1)->getStoneType(), StoneType::RANDOM);
}

// A '#' position does have a cell, but one that refuses stones, while '_' is an ordinary cell
// without a stone. Positions off the table have no cell at all. A refused put returns an empty
// pointer, and a successful one returns what was there before.
TEST(FieldTable, AccessOutsideTheTableOrOnNullCellsChangesNothing) {
  auto table = fixture::board({
      "R#",
      "_G",
  });
  auto blue = std::make_shared<GameStone>(StoneType::BLUE, 0, 0);
  EXPECT_EQ(table->getCell(-1, 0), nullptr);
  EXPECT_EQ(table->getCell(0, 2), nullptr);
  EXPECT_FALSE(table->getStone(2, 0));
  EXPECT_FALSE(table->getStone(1, 0));
  EXPECT_FALSE(table->putStone(5, 5, blue));
  EXPECT_FALSE(table->putStone(1, 0, blue));
  EXPECT_FALSE(table->getCell(1, 0)->getStone());
  EXPECT_FALSE(table->putCell(-1, 3, std::make_shared<GameCell>(0, 0)));

  GameStonePtr red = table->getStone(0, 0);
  EXPECT_EQ(table->putStone(0, 0, blue), red);
  EXPECT_EQ(table->getStone(0, 0), blue);
  auto fresh = std::make_shared<GameCell>(0, 1);
  // A raw pointer is enough, since putCell hands the old cell back and keeps it alive for the
  // comparison.
  GameCell* old = table->getCell(0, 1);
  EXPECT_EQ(table->putCell(0, 1, fresh).get(), old);
  EXPECT_EQ(table->getCell(0, 1), fresh.get());
}

TEST(FieldTable, SwapExchangesStonesAndSetsTheirLastMove) {
  auto table = fixture::board({
      "RG",
      "BY",
  });
  GameStonePtr red = table->getStone(0, 0);
  GameStonePtr green = table->getStone(1, 0);
  table->swapStones(red, green);
  EXPECT_EQ(table->getStone(0, 0), green);
  EXPECT_EQ(table->getStone(1, 0), red);
  EXPECT_EQ(red->posX(), 1);
  EXPECT_EQ(green->posX(), 0);
  EXPECT_EQ(red->lastMove, Direction::LEFT);  // points back where it came from
  EXPECT_EQ(green->lastMove, Direction::RIGHT);

  // Swapped back: each cell that took a stone is logged once, the first
  // stone's cell first, and each stone links back to its new cell.
  const long unlinked = vantrel::game::CompactBoard::unlinkedHolders();
  std::vector<const GameCell*> log;
  // The log is a local vector, so the previous target is put back right after the swap, before
  // later placements could write to it.
  std::vector<const GameCell*>* previous = GameCell::logPlacements(&log);
  table->swapStones(red, green);
  GameCell::logPlacements(previous);
  EXPECT_EQ(log, (std::vector<const GameCell*>{table->getCell(1, 0), table->getCell(0, 0)}));
  EXPECT_EQ(red->standingIn(), table->getCell(0, 0));
  EXPECT_EQ(green->standingIn(), table->getCell(1, 0));
  EXPECT_EQ(vantrel::game::CompactBoard::unlinkedHolders(), unlinked);
  EXPECT_EQ(red->lastMove, Direction::RIGHT);
  table->swapStones(red, green);

  // A stone off the table takes the board stone's place; the board stone
  // only takes its position.
  auto outside = std::make_shared<GameStone>(StoneType::PINK, 7, 7);
  GameStonePtr yellow = table->getStone(1, 1);
  table->swapStones(yellow, outside);
  EXPECT_EQ(table->getStone(1, 1), outside);
  EXPECT_EQ(yellow->posX(), 7);
  EXPECT_EQ(outside->lastMove, nullptr);  // not a straight step

  EXPECT_THROW(table->swapStones(red, nullptr), foundation::errors::ArgumentError);
}

// For the coloured stones tried here the passed level is ignored: a bomb gives 2, the others 1,
// even when 0 or 5 is passed. The chest and the random stone keep the passed level, the chest even
// with a bomb effect.
TEST(FieldTable, LevelOfATakenOverKind) {
  FieldTable table;
  EXPECT_EQ(table.getLevel(StoneType::RED, StoneEffect::BOMB, 5), 2);
  EXPECT_EQ(table.getLevel(StoneType::RED, StoneEffect::HORIZONTAL, 5), 1);
  EXPECT_EQ(table.getLevel(StoneType::PINK, StoneEffect::NONE, 0), 1);
  EXPECT_EQ(table.getLevel(StoneType::CHEST, StoneEffect::BOMB, 3), 3);
  EXPECT_EQ(table.getLevel(StoneType::RANDOM, StoneEffect::NONE, 4), 4);
}

// The real cells are (1,1), (2,1) and (2,2), so the box starts at (1,1) and is 2 wide and 2 high.
// The stoneless '_' counts, and the '#' at (1,2) is enclosed without shrinking the box.
TEST(FieldTable, AreaRectIsTheBoxOfRealCellsUnderTheActiveArea) {
  auto table = fixture::board({
      "####",
      "#R_#",
      "##G#",
      "####",
  });
  auto rect = table->getAreaRect();
  EXPECT_EQ(rect, foundation::geom::Rectangle(1, 1, 2, 2));

  table->setActiveSize(1, 1);  // the camera's cell (2, 2) only
  EXPECT_EQ(table->getAreaRect(), foundation::geom::Rectangle(2, 2, 1, 1));

  // With an active area but no real cell in it, the result is a default rectangle, not an
  // exception.
  auto holes = fixture::board({"##"});
  EXPECT_EQ(holes->getAreaRect(), foundation::geom::Rectangle());
}

TEST(FieldTable, DisposeEmptiesAndFillCellsRefills) {
  auto table = fixture::board({"RG"});
  // Keeps the cell alive past dispose(), to show that the cell itself was emptied and not merely
  // dropped by the table.
  GameCellPtr cell = table->cells()->getItem(0, 0);
  table->dispose();
  EXPECT_FALSE(cell->getStone());
  EXPECT_EQ(table->getCell(0, 0), nullptr);
  // Refilling needs no new size: (1,0) exists again, now with a random stone in place of the green
  // one.
  table->fillCells();
  EXPECT_EQ(table->getStone(1, 0)->getStoneType(), StoneType::RANDOM);
  EXPECT_TRUE(table->runeEscapeCells().empty());
}

}  // namespace
