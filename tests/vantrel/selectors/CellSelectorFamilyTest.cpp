/*
 * Checks which cells each cell selector picks by drawing small boards, setting ice, ink, colour,
 * portal or column data on single cells, and comparing the picked positions as text. Most tests
 * run a selector through the table's own selection; the portal area test calls check directly, and
 * the column test uses selectColumn, which has its own limit per column. Positions are written
 * column first, so 2,0 is the third cell of the top row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../support/BoardFixture.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/selector/COLORS_FOR_SQUARE.h"
#include "vantrel/game/selector/COLUMN_WORK_STONE.h"
#include "vantrel/game/selector/INK_FOR_CONTROLLER.h"
#include "vantrel/game/selector/MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY.h"
#include "vantrel/game/selector/NO_COLORS_FOR_SQUARE.h"
#include "vantrel/game/selector/PORTAL_IN_AREA.h"
#include "vantrel/game/selector/cells/ALL_CELLS.h"
#include "vantrel/game/selector/cells/ALL_CELLS_ABS.h"
#include "vantrel/game/selector/cells/ALL_REAL_CELLS.h"
#include "vantrel/game/selector/cells/DOUBLE_ICE_CELLS.h"
#include "vantrel/game/selector/cells/MOTION_PORTAL_IN.h"
#include "vantrel/game/selector/cells/MOTION_PORTAL_OUT.h"
#include "vantrel/game/selector/cells/SINGLE_ICE_CELLS.h"
#include "vantrel/game/selector/cells/TELEPORT_CELLS.h"
#include "vantrel/game/selector/cells/TRIPLE_ICE_CELLS.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace {

using vantrel::game::CellColor;
using vantrel::game::Direction;
using vantrel::game::FieldTable;
using vantrel::game::GameCell;
using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::game::stonesComponents::ColumnData;
using vantrel::game::stonesComponents::MotionData;
namespace sel = vantrel::game::selector;
namespace cells = vantrel::game::selector::cells;

// Selects over the whole field with no area given. The list is new at each call, so results of
// earlier selectors cannot mix in.
std::string selected(FieldTable& table, cells::ICellSelector* selector) {
  FieldTable::CellList list;
  return fixture::positions(table.selectCells(selector, sel::SelectType::ALL_FIELD, nullptr, list));
}

TEST(CellSelectorFamily, NullCellsOnlyForTheAbsoluteSelector) {
  auto table = fixture::board({"R#_"});
  // A null cell that still carries a stone, as a board in the making may have.
  auto odd = fixture::board({"#"});
  odd->getCell(0, 0)->putStone(std::make_shared<GameStone>(StoneType::RED, 0, 0));
  // On this board 1,0 is a null cell and 2,0 a cell without a stone. The absolute selector takes
  // both, ALL_CELLS asks for a stone, and ALL_REAL_CELLS asks for a stone and a cell that is not
  // null, which is why the two part ways on the odd board.
  cells::ALL_CELLS_ABS abs;
  cells::ALL_REAL_CELLS real;
  cells::ALL_CELLS all;
  EXPECT_EQ(selected(*table, &abs), "0,0 1,0 2,0");
  EXPECT_EQ(selected(*table, &real), "0,0");
  EXPECT_EQ(selected(*table, &all), "0,0");
  EXPECT_EQ(selected(*odd, &real), "");
  EXPECT_EQ(selected(*odd, &all), "0,0");
}

TEST(CellSelectorFamily, IceSplitsByExactLevelAndBarriersCoverIt) {
  auto table = fixture::board({"RRRRR_"});
  table->getCell(4, 0)->putStone(std::make_shared<GameStone>(StoneType::MILK, 4, 0));
  // One level per column. The match is exact, not a minimum: level 3 at 3,0 is not picked as
  // single or double ice. Columns 4 and 5 repeat levels 2 and 3 to show the milk hiding its ice
  // and the missing stone leaving it open.
  const int levels[] = {0, 1, 2, 3, 2, 3};
  for (int x = 0; x < 6; ++x) table->getCell(x, 0)->iceLevel = levels[x];
  cells::SINGLE_ICE_CELLS single;
  cells::DOUBLE_ICE_CELLS twice;
  cells::TRIPLE_ICE_CELLS triple;
  EXPECT_EQ(selected(*table, &single), "1,0");
  EXPECT_EQ(selected(*table, &twice), "2,0");       // not under the milk at 4,0
  EXPECT_EQ(selected(*table, &triple), "3,0 5,0");  // a cell without a stone holds no barrier
}

TEST(CellSelectorFamily, SquareTargetsByColour) {
  auto table = fixture::board({"RRRRN"});
  // Three dark cells differ in what stands on them: a red stone at 2,0, a rune at 3,0 and an empty
  // net at 4,0. Only the red stone's cell is left as a target for the player.
  const CellColor* colours[] = {nullptr, CellColor::LIGHT, CellColor::DARKNESS, CellColor::DARKNESS,
                                CellColor::DARKNESS};
  for (int x = 0; x < 5; ++x) table->getCell(x, 0)->cellColor = colours[x];
  table->getCell(3, 0)->putStone(std::make_shared<GameStone>(StoneType::RUNE_EYE, 3, 0));

  // Without a given colour the player aims at dark cells and the opponent at light ones. Giving
  // the player DARKNESS leaves no target on this board.
  sel::COLORS_FOR_SQUARE playerNoColour(true, nullptr), playerDark(true, CellColor::DARKNESS), opponent(false, nullptr);
  EXPECT_EQ(selected(*table, &playerNoColour), "2,0");  // not the rune, not the immovable empty net
  EXPECT_EQ(selected(*table, &playerDark), "");
  EXPECT_EQ(selected(*table, &opponent), "1,0");

  sel::NO_COLORS_FOR_SQUARE noColours;
  EXPECT_EQ(selected(*table, &noColours), "0,0");
  // The uncoloured cell 0,0 was the single match, so turning it into a mirror empties the
  // selection.
  table->getCell(0, 0)->mirror = true;
  EXPECT_EQ(selected(*table, &noColours), "");
}

TEST(CellSelectorFamily, MovableNoRunesNoColoursOrEnemy) {
  auto table = fixture::board({"RRRRRR"});
  // Columns 0 to 2 vary the colour alone, columns 3 to 5 add one layer each to an uncoloured cell.
  // Both sides take the uncoloured cell; beyond it the player takes the dark one and the opponent
  // the light one, while ice, puddle and net drop out for both.
  const CellColor* colours[] = {nullptr, CellColor::DARKNESS, CellColor::LIGHT, nullptr, nullptr, nullptr};
  for (int x = 0; x < 6; ++x) table->getCell(x, 0)->cellColor = colours[x];
  table->getCell(3, 0)->iceLevel = 1;
  table->getCell(4, 0)->puddleLevel = 1;
  table->getCell(5, 0)->getStone()->netLevel = 1;  // a net keeps it from moving anyway
  sel::MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY player(true, nullptr), opponent(false, nullptr);
  EXPECT_EQ(selected(*table, &player), "0,0 1,0");
  EXPECT_EQ(selected(*table, &opponent), "0,0 2,0");

  // With a colour given, a stone that a blocker holds is out even where it could move.
  auto lockBoard = fixture::board({"RR"});
  lockBoard->getCell(1, 0)->getStone()->sandLevel = 1;
  sel::MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY withColour(true, CellColor::LIGHT);
  EXPECT_EQ(selected(*lockBoard, &withColour), "0,0");
}

TEST(CellSelectorFamily, InkForControllerByInkElementLevel) {
  auto table = fixture::board({"RRRR_"});
  // Ink counts in two forms: an element on the stone at exactly level 1, so level 2 at 1,0 is out,
  // or ink on the cell. The cell form works without a stone, as at 4,0, but a stone locked for
  // combinations rules out 3,0.
  table->getCell(0, 0)->getStone()->inkElementLevel = 1;
  table->getCell(1, 0)->getStone()->inkElementLevel = 2;
  table->getCell(2, 0)->inkLevel = 1;
  table->getCell(3, 0)->inkLevel = 1;
  table->getCell(3, 0)->getStone()->lockCombination = true;
  table->getCell(4, 0)->inkLevel = 1;
  sel::INK_FOR_CONTROLLER ink;
  EXPECT_EQ(selected(*table, &ink), "0,0 2,0 4,0");
}

TEST(CellSelectorFamily, TeleportsAndPortalsById) {
  auto table = fixture::board({"R#RRR"});
  table->getCell(0, 0)->setTeleportIn(1);
  // This teleport exit lies on a null cell and is still picked.
  table->getCell(1, 0)->setTeleportOut(1);
  cells::TELEPORT_CELLS teleports;
  EXPECT_EQ(selected(*table, &teleports), "0,0 1,0");

  const int types[] = {MotionData::TYPE_PORTAL_IN, MotionData::TYPE_PORTAL_IN, MotionData::TYPE_PORTAL_OUT};
  const int ids[] = {0, 2, 2};
  for (int i = 0; i < 3; ++i) {
    // The reference binds to the cell's own member, so the type and id written below land on the
    // board.
    auto& data = table->getCell(2 + i, 0)->motionData = std::make_shared<MotionData>();
    data->motionType = types[i];
    data->id = ids[i];
  }
  // Built without an id, a selector looks for id 0. That finds the entrance at 2,0, but no exit,
  // as the one exit has id 2.
  cells::MOTION_PORTAL_IN inDefault, in2(2);
  cells::MOTION_PORTAL_OUT out2(2), outDefault;
  EXPECT_EQ(selected(*table, &inDefault), "2,0");
  EXPECT_EQ(selected(*table, &in2), "3,0");
  EXPECT_EQ(selected(*table, &out2), "4,0");
  EXPECT_EQ(selected(*table, &outDefault), "");
}

TEST(CellSelectorFamily, PortalInAreaSpansTheCellAndItsPivotNeighbour) {
  auto table = fixture::board({"RRR", "RRR", "RRR"});
  GameCell* portal = table->getCell(1, 1);
  portal->motionData = std::make_shared<MotionData>();
  portal->motionData->motionType = MotionData::TYPE_PORTAL_IN;
  // The pivot makes the area two by two: from the portal at 1,1 to its neighbour at 2,2. The
  // places left of and above the portal stay outside.
  portal->motionData->portalPivot = Direction::BOTTOM_RIGHT;
  struct Case {
    int x, y;
    bool inside;
  } const cases[] = {{1, 1, true}, {2, 2, true}, {1, 2, true}, {2, 1, true}, {0, 1, false}, {1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    // The roles are turned round here: the asked cell goes into the constructor, and the portal is
    // the cell that gets checked.
    EXPECT_EQ(sel::PORTAL_IN_AREA(table->getCell(c.x, c.y)).check(portal), c.inside);
  }
  portal->motionData->motionType = MotionData::TYPE_PORTAL_OUT;
  EXPECT_FALSE(sel::PORTAL_IN_AREA(portal).check(portal));
}

TEST(CellSelectorFamily, ColumnWorkStoneTakesTheFirstWorkingCellOfEachColumn) {
  auto table = fixture::board({
      "RRRR",
      "RRRR",
      "RRRR",
  });
  // Column a: (1,0) (1,1) (2,1), the first with no health left; column b: (3,0) (3,1) (3,2).
  auto a = std::make_shared<ColumnData>();
  auto b = std::make_shared<ColumnData>();
  const struct {
    int x, y, health;
    std::shared_ptr<ColumnData> column;
  } parts[] = {{1, 0, 0, a}, {1, 1, 2, a}, {2, 1, 1, a}, {2, 0, 1, a}, {3, 0, 2, b}, {3, 1, 2, b}, {3, 2, 2, b}};
  for (const auto& p : parts) {
    GameCell* cell = table->getCell(p.x, p.y);
    // The link is needed both ways: the cell names its column, and the column lists the cell with
    // its health, in the order the selector walks.
    cell->columnData = p.column;
    p.column->cells.push_back({cell, p.health});
  }
  sel::COLUMN_WORK_STONE work;
  // One cell per column at most. Column a skips 1,0 with health 0 and gives 1,1; column b gives
  // 3,0 and leaves out its two other healthy cells.
  EXPECT_EQ(work.getMaximum(), 1);
  FieldTable::CellList list;
  EXPECT_EQ(fixture::positions(table->selectColumn(&work, sel::SelectType::ALL_FIELD, nullptr, list)), "1,1 3,0");

  // A destroyed column yields nothing although its cells still list health 2.
  b->desroyed = true;
  // The same list is passed again, so the earlier picks are removed first.
  list.clear();
  EXPECT_EQ(fixture::positions(table->selectColumn(&work, sel::SelectType::ALL_FIELD, nullptr, list)), "1,1");
}

}  // namespace
