// Columns: which waves they stop, the hits they take and their fall.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vantrel/components/LogCapture.h"
#include "vantrel/game/BarrierExploder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/timeline/actions/DestroyColumnAction.h"
#include "vantrel/mechanics/MechanicsLevel.h"

namespace {

using namespace mechanicstest;
using core::controllers::column::ColumnController;

// A column standing on (2,1), (2,2), (2,3) of a 5 x 5 board.
struct Columns : MechanicsLevel {
  // The area names only the two lower cells. The cell that carries the data belongs to the column
  // as well, which makes three.
  explicit Columns(const char* type = "defaut")
      : MechanicsLevel({"?????", "?????", "?????", "?????", "?????"},
                       {{2, 1, Value::map({{"columnData",
                                            Value::map({{"type", type}, {"area", positions({{2, 2}, {2, 3}})}})}})}}) {}
  ColumnController& columns() { return *get<ColumnController>(); }
  stonesComponents::ColumnData& column() { return *field->getCell(2, 1)->columnData; }
  // The explosion takes the stone that lies on the cell at the time of the call, so a test that
  // swaps a stone has to do it first. Without a parent the explosion is the root of its own chain.
  std::shared_ptr<Explosion> at(int x, int y, const ExplosionEffect* effect = nullptr,
                                std::shared_ptr<Explosion> parent = nullptr) {
    auto explosion = std::make_shared<Explosion>(field->getStone(x, y), effect);
    if (parent) explosion->parentExplosion = parent;
    return explosion;
  }
  // One digit for each cell from top to bottom, readable as long as each health stays below ten:
  // "212" means that the middle cell has lost one.
  std::string healths() {
    std::string out;
    for (GameCell* cell : column().cellsArea) out += std::to_string(column().cellHealth(cell));
    return out;
  }
};

TEST(ColumnsTest, SetUpSharesOneColumnOverItsCells) {
  Columns level;
  EXPECT_EQ(level.columns().columnCells().size(), 3u);
  for (int y = 1; y <= 3; ++y) {
    EXPECT_EQ(level.field->getCell(2, y)->columnData.get(), &level.column());
    EXPECT_EQ(level.stone(2, y)->stoneType(), StoneType::EMPTY_COLUMN);
  }
  EXPECT_EQ(level.healths(), "222");
  EXPECT_EQ(level.column().direction, Direction::TOP);
}

TEST(ColumnsTest, ShieldingTable) {
  struct Case {
    const char* name;
    int px, py;
    const ExplosionEffect* parent;
    int x, y;
    bool delayed;
    bool stopped;
  };
  // The column fills x=2 from y=1 to y=3. A horizontal wave from (0,2) meets it at (2,2), so (4,2)
  // lies behind it and (1,2) before it. From (1,0) a big cross also sends a line down x=2, which
  // runs through the column to (2,4), while a plain cross from there has no line on x=2.
  const Case cases[] = {
      {"a line wave behind the column", 0, 2, ExplosionEffect::HORIZONTAL, 4, 2, false, true},
      {"a line wave before the column", 0, 2, ExplosionEffect::HORIZONTAL, 1, 2, false, false},
      {"the column's own cell is hit, not shielded", 0, 2, ExplosionEffect::HORIZONTAL, 2, 2, false, false},
      {"a bomb's stone diagonally behind", 0, 2, ExplosionEffect::BOMB, 3, 3, false, true},
      {"a cross along the column", 2, 0, ExplosionEffect::CROSS, 2, 4, false, true},
      {"the side line of a big cross, measured from its centre line", 1, 0, ExplosionEffect::BIG_CROSS, 2, 4, false,
       true},
      {"the same offset from a plain cross is not behind", 1, 0, ExplosionEffect::CROSS, 2, 4, false, false},
      {"a delayed explosion is never stopped", 0, 2, ExplosionEffect::HORIZONTAL, 4, 2, true, false},
      {"a match does not send waves", 0, 2, ExplosionEffect::NONE, 4, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Columns level;
    auto parent = level.at(c.px, c.py, c.parent);
    auto explosion = level.at(c.x, c.y, nullptr, parent);
    explosion->delayedExplosion = c.delayed;
    EXPECT_EQ(level.columns().stopExplosion(*explosion), c.stopped);
  }
}

TEST(ColumnsTest, OneHitPerChain) {
  Columns level;
  // Both barrier explosions hang on this one bomb and so belong to one chain, although they hit
  // different cells of the column.
  auto root = level.at(0, 2, ExplosionEffect::BOMB);
  auto first = level.at(2, 2, ExplosionEffect::BARRIER, root);
  auto second = level.at(2, 3, ExplosionEffect::BARRIER, root);
  ASSERT_FALSE(level.columns().stopExplosion(*first));
  level.columns().update(*first);
  EXPECT_EQ(level.healths(), "212");
  EXPECT_TRUE(first->showView());
  // The column has already taken its hit from this chain, so the second one is stopped even though
  // its own cell still has full health.
  EXPECT_TRUE(level.columns().stopExplosion(*second));
  // Another chain hits again; a wand's barrier explosion never does.
  auto other = level.at(2, 3, ExplosionEffect::BARRIER, level.at(4, 4, ExplosionEffect::BOMB));
  EXPECT_FALSE(level.columns().stopExplosion(*other));
  auto wand = level.at(4, 4, ExplosionEffect::BOMB);
  // The mark is set on the parent, and the barrier explosion below is judged by it.
  wand->startEffect = StartEffect::WAND;
  EXPECT_TRUE(level.columns().stopExplosion(*level.at(2, 3, ExplosionEffect::BARRIER, wand)));
}

TEST(ColumnsTest, AProgressColumnWearsFromItsLastCellAndFalls) {
  Columns level("progress");
  const int scoreBefore = level.get<ScoreController>()->getScores();
  std::string worn;
  for (int n = 0; n < 6; ++n) {
    // Each hit needs a bomb of its own, since a chain can hit a column only once. All six strike
    // the top cell, yet the health goes from the bottom cell upwards: three cells of 2 take six
    // hits.
    level.columns().update(*level.at(2, 1, ExplosionEffect::BARRIER, level.at(0, 0, ExplosionEffect::BOMB)));
    worn += level.healths() + " ";
  }
  EXPECT_EQ(worn, "221 220 210 200 100 000 ");
  // The last hit only starts the fall. The column is still standing after 29 more frames and is
  // gone after 31, so code that reads this flag right after the last hit still sees a standing
  // column.
  EXPECT_FALSE(level.column().desroyed);
  level.frames(29);
  EXPECT_FALSE(level.column().desroyed);
  level.frames(2);
  EXPECT_TRUE(level.column().desroyed);
  EXPECT_EQ(level.counter->getValue("column_destroy"), 1);
  for (int y = 1; y <= 3; ++y) EXPECT_NE(level.stone(2, y)->stoneType(), StoneType::EMPTY_COLUMN) << y;
  // Six hits of 100 points each and the fall's own score.
  EXPECT_GT(level.get<ScoreController>()->getScores(), scoreBefore);
  // A fallen column stops and takes nothing.
  auto after = level.at(2, 2, ExplosionEffect::BARRIER, level.at(0, 2, ExplosionEffect::HORIZONTAL));
  EXPECT_FALSE(level.columns().stopExplosion(*after));
}

TEST(ColumnsTest, TheFallEmptiesTheColumnThroughTheLastHit) {
  Columns level;
  // Setting the health directly brings the column to zero without any hit, so no fall is started
  // by the controller and the action below is the only one at work.
  for (GameCell* cell : level.column().cellsArea) level.column().setCellHealth(cell, 0);
  auto hit = level.at(2, 2, ExplosionEffect::BARRIER, level.at(0, 2, ExplosionEffect::BOMB));
  auto action = std::make_shared<timeline::actions::DestroyColumnAction>(level.field->getCell(2, 2), hit);
  action->init(level.factory);
  // Reset so that the count checked below comes from this action alone.
  level.timeline->explodeActionsExecuted = 0;
  action->execute();
  EXPECT_TRUE(level.column().desroyed);
  EXPECT_EQ(level.counter->getValue("column_destroy"), 1);
  EXPECT_EQ(level.timeline->explodeActionsExecuted, 1);
  // The two other cells' stones leave as children of the hit; the hit cell
  // keeps an empty stone of its own.
  ASSERT_EQ(hit->explosions().size(), 2u);
  // The children come in the column's order, top cell first, with the hit cell at y=2 left out.
  EXPECT_EQ(hit->explosions()[0]->stone()->posY(), 1);
  EXPECT_EQ(hit->explosions()[1]->stone()->posY(), 3);
  EXPECT_EQ(level.stone(2, 2)->stoneType(), StoneType::EMPTY);
  EXPECT_FALSE(hit->scores().empty());
}

// A hit whose other sides are plain still gives a side on a column's cell
// the column's rule: its empty stone becomes the column's and is hit; an
// empty place off the column beside the same hit is not.
TEST(ColumnsTest, AHitBesideAColumnCellGivesItTheColumnRule) {
  Columns level;
  auto onColumn = std::make_shared<GameStone>(StoneType::EMPTY, 2, 2);
  // The cell still belongs to the column but now holds a plain empty stone, which is the state the
  // rule has to repair. The other empty stone, at (1,1), touches the same hit from above without
  // being on the column.
  level.field->getCell(2, 2)->putStone(onColumn);
  auto offColumn = std::make_shared<GameStone>(StoneType::EMPTY, 1, 1);
  level.field->getCell(1, 1)->putStone(offColumn);
  auto hit = level.at(1, 2);
  level.get<BarrierExploder>()->update(hit);
  EXPECT_EQ(onColumn->stoneType(), StoneType::EMPTY_COLUMN);
  // A single child shows that, of the four sides of (1,2), only the one on the column was hit.
  ASSERT_EQ(hit->explosions().size(), 1u);
  EXPECT_EQ(hit->explosions()[0]->stone(), onColumn);
  EXPECT_EQ(offColumn->stoneType(), StoneType::EMPTY);
}

TEST(ColumnsTest, WithoutColumnsNothingAnswers) {
  MechanicsLevel level({"???", "???"}, {});
  auto& columns = *level.get<ColumnController>();
  // The same layout as a stopped line wave, with the explosion on the far side of the parent, so
  // the answer depends only on there being no column between them.
  auto parent = std::make_shared<Explosion>(level.field->getStone(0, 0), ExplosionEffect::HORIZONTAL);
  auto explosion = std::make_shared<Explosion>(level.field->getStone(2, 0));
  explosion->parentExplosion = parent;
  EXPECT_FALSE(columns.stopExplosion(*explosion));
  EXPECT_FALSE(columns.availableExplode(level.field->getCell(1, 0), *level.field->getStone(1, 0)));
  ColumnController::StoneList found;
  columns.findColumn(explosion.get(), found);
  EXPECT_TRUE(found.empty());
}

TEST(ColumnsTest, MalformedAreaCellsAreSkipped) {
  // Has to come before the level, because the area is read and the message written while the level
  // is being built.
  LogCapture log;
  MechanicsLevel level({"???", "???"},
                       {{0, 0, Value::map({{"columnData", Value::map({{"area", positions({{0, 1}, {9, 9}})}})}})}});
  EXPECT_EQ(log.count("is not on the board"), 1);
  // The two cells are the one that carries the data and (0,1); the bad position is left out and
  // does not cost the column its other cells.
  EXPECT_EQ(level.field->getCell(0, 0)->columnData->cellsArea.size(), 2u);
}

}  // namespace
