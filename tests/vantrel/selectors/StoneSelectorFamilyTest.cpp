/*
 * Checks the stone selectors, the rules that decide whether a stone on a cell may be picked. Many
 * tests put a stone on a lone cell, change one layer or flag and call check; others draw a board
 * and compare the positions that selectStones returns. A third group covers selectors that may
 * answer at once from tallies of live runes exits, climb records, marks and stone kinds: there
 * each change to a board must reach the tally, or a selection would wrongly come back empty.
 * Tallies are shared state, so those tests measure differences from a starting value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "../support/BoardFixture.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/StoneTally.h"
#include "vantrel/game/selector/ALL.h"
#include "vantrel/game/selector/ANIMATED_STONES.h"
#include "vantrel/game/selector/CLIMB_OUT_VISISIBLE.h"
#include "vantrel/game/selector/SAND_ACTIVE_IDLE.h"
#include "vantrel/game/selector/ALL_GOAL.h"
#include "vantrel/game/selector/ALL_RADIUS_GOAL.h"
#include "vantrel/game/selector/AMBER.h"
#include "vantrel/game/selector/BLOCKERS_BY_TYPE.h"
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN.h"
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_NO_MIRROR.h"
#include "vantrel/game/selector/BY_STONE_TYPE.h"
#include "vantrel/game/selector/BY_STONE_TYPE_EFFECTS_NO_BLOCKERS.h"
#include "vantrel/game/selector/BY_STONE_TYPE_NO_BLOCKERS.h"
#include "vantrel/game/selector/CELL_COLORS.h"
#include "vantrel/game/selector/CLIMB_CELLS.h"
#include "vantrel/game/selector/CLIMB_SPAWN_CELLS.h"
#include "vantrel/game/selector/CLIMB_STONE.h"
#include "vantrel/game/selector/CLIMB_STONE_MOVABLE.h"
#include "vantrel/game/selector/SWIRL_STONE.h"
#include "vantrel/game/selector/SUPER_STONE.h"
#include "vantrel/game/selector/SQUARE_STONE.h"
#include "vantrel/game/selector/ICE_CREAM_NO_HINT.h"
#include "vantrel/game/selector/FLOWER_STONES.h"
#include "vantrel/game/selector/ENERGY_STONES.h"
#include "vantrel/game/selector/CRAFT.h"
#include "vantrel/game/selector/DESTRUCTIBLE_FROM_POSTER.h"
#include "vantrel/game/selector/EMPTY_ALLOW_MOVE.h"
#include "vantrel/game/selector/EMPTY_OR_MOABLE.h"
#include "vantrel/game/selector/FALLABLE.h"
#include "vantrel/game/selector/FOR_INKWELL.h"
#include "vantrel/game/selector/GEM_COLLECT.h"
#include "vantrel/game/selector/GHOST_STONES.h"
#include "vantrel/game/selector/ICE.h"
#include "vantrel/game/selector/INK.h"
#include "vantrel/game/selector/INK_WITH_INK_ELEMENT.h"
#include "vantrel/game/selector/MIRROR_STONES.h"
#include "vantrel/game/selector/MOTION_BLOCKERS_CELLS.h"
#include "vantrel/game/selector/NEED_KEY_DESTROY.h"
#include "vantrel/game/selector/NO_RUNES_NO_ENEMY_COLOOR.h"
#include "vantrel/game/selector/NO_RUNES_NO_SQUARE_NO_ENEMY_COLOOR.h"
#include "vantrel/game/selector/PORTAL_IN.h"
#include "vantrel/game/selector/PUDDLE.h"
#include "vantrel/game/selector/REGULAR_CHEST.h"
#include "vantrel/game/selector/REGULAR_STONES.h"
#include "vantrel/game/selector/RUNE.h"
#include "vantrel/game/selector/RUNE_COMPLETE.h"
#include "vantrel/game/selector/SHUFFLE_STONES.h"
#include "vantrel/game/selector/START_BOOSTERS_STONES.h"
#include "vantrel/game/selector/WATER_ACTIVE_IDLE.h"
#include "vantrel/game/selector/WATER_LVL1.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace {

using vantrel::game::CellColor;
using vantrel::game::GameCell;
using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::game::stonesComponents::ColumnData;
using vantrel::game::stonesComponents::MotionData;
namespace sel = vantrel::game::selector;

// Gives the stone the cell's own position, so the two agree, and replaces what stood there. The
// returned pointer lets a test change the stone's layers while it stays on the cell.
std::shared_ptr<GameStone> put(GameCell& cell, const StoneType* type, const StoneEffect* effect = nullptr) {
  auto stone = std::make_shared<GameStone>(type, cell.posX(), cell.posY(), effect);
  cell.putStone(stone);
  return stone;
}

// Accepts the stones it was told to.
class Goals : public vantrel::game::unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils {
 public:
  // The null test comes first because a cell without a stone may be asked about too.
  bool checkStone(GameStone* stone) override { return stone && stone->stoneType() == StoneType::BLUE; }
};

TEST(StoneSelectorFamily, SuperStoneIsSuperByTypeAndRedByOwnType) {
  GameCell cell(0, 0);
  // The stone is red by kind and super by effect. Asked by type it answers to SUPER and no longer
  // to RED, yet the selector for regular stones still takes it.
  auto stone = put(cell, StoneType::RED, StoneEffect::SUPER);
  EXPECT_TRUE(sel::BY_STONE_TYPE(StoneType::SUPER, false, -1).check(&cell, stone.get()));
  EXPECT_FALSE(sel::BY_STONE_TYPE(StoneType::RED, false, -1).check(&cell, stone.get()));
  EXPECT_TRUE(sel::REGULAR_STONES().check(&cell, stone.get()));
  EXPECT_TRUE(sel::ALL().check(&cell, stone.get()));
}

TEST(StoneSelectorFamily, ByStoneTypeLevelMarkAndBombs) {
  GameCell cell(0, 0);
  auto stone = put(cell, StoneType::GREEN);
  // The arguments are the kind, whether a mark is required, and the level, with -1 where no level
  // is asked for.
  sel::BY_STONE_TYPE level1(StoneType::GREEN, false, 1), level3(StoneType::GREEN, false, 3);
  EXPECT_TRUE(level1.check(&cell, stone.get()));
  EXPECT_FALSE(level3.check(&cell, stone.get()));
  // A bomb matches whatever level is asked for.
  stone->effect(StoneEffect::BOMB);
  // Makes sure the next check passes because of the bomb and not because the stone happens to be
  // at level 3.
  ASSERT_NE(stone->getLevel(), 3);
  EXPECT_TRUE(level3.check(&cell, stone.get()));

  // Requiring the mark refuses an unmarked stone even though its kind fits and no level is set.
  sel::BY_STONE_TYPE marked(StoneType::GREEN, true, -1);
  EXPECT_FALSE(marked.check(&cell, stone.get()));
  stone->mark = true;
  EXPECT_TRUE(marked.check(&cell, stone.get()));
}

TEST(StoneSelectorFamily, BlockerLayersSplitTheNoBlockerSelectors) {
  // One layer at a time on a water stone. Net and sand split the selectors in opposite ways: the
  // type selector lets a net pass and stops at sand, the level 1 water selector does the reverse.
  // Amber and the ink element stop both.
  struct Case {
    const char* name;
    void (*layer)(GameStone&);
    bool byTypeNoBlockers, waterLvl1, amber;
  } const cases[] = {
      {"free", nullptr, true, true, false},
      {"net", [](GameStone& s) { s.netLevel = 1; }, true, false, false},
      {"amber", [](GameStone& s) { s.amberLevel = 1; }, false, false, true},
      {"sand", [](GameStone& s) { s.sandLevel = 1; }, false, true, false},
      {"ink element", [](GameStone& s) { s.inkElementLevel = 1; }, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new cell and stone for each case, so one layer never adds to the next.
    GameCell cell(1, 1);
    auto water = put(cell, StoneType::WATER);
    if (c.layer) c.layer(*water);
    EXPECT_EQ(sel::BY_STONE_TYPE_NO_BLOCKERS(StoneType::WATER).check(&cell, water.get()), c.byTypeNoBlockers);
    EXPECT_EQ(sel::WATER_LVL1().check(&cell, water.get()), c.waterLvl1);
    EXPECT_EQ(sel::AMBER().check(&cell, water.get()), c.amber);
  }
  GameCell cell(0, 0);
  auto water = put(cell, StoneType::WATER);
  water->setLevel(2);
  EXPECT_FALSE(sel::WATER_LVL1().check(&cell, water.get()));
  // Back at level 1, so that the fall lock alone explains the refusal below.
  water->setLevel(1);
  water->lockFall = true;
  EXPECT_FALSE(sel::BY_STONE_TYPE_NO_BLOCKERS(StoneType::WATER).check(&cell, water.get()));
}

TEST(StoneSelectorFamily, BlockersByTypeKeys) {
  // Each cell carries one blocker. Ink appears twice, as an element on the stone and as ink on the
  // cell, and the empty net is a stone kind of its own rather than a layer.
  GameCell net(0, 0), amber(1, 0), sand(2, 0), inkElement(3, 0), inkCell(4, 0), emptyNet(5, 0);
  put(net, StoneType::RED)->netLevel = 1;
  put(amber, StoneType::RED)->amberLevel = 1;
  put(sand, StoneType::RED)->sandLevel = 1;
  put(inkElement, StoneType::RED)->inkElementLevel = 1;
  put(inkCell, StoneType::RED);
  inkCell.inkLevel = 1;
  put(emptyNet, StoneType::EMPTY_NET);
  GameCell* cells[] = {&net, &amber, &sand, &inkElement, &inkCell, &emptyNet};
  struct Case {
    const char* key;
    // Read the flags from left to right in the order of the cells array: 100001 accepts the netted
    // red stone and the empty net. The ink key takes both forms of ink, and the ice key finds
    // nothing, as no cell here has ice.
    const char* accepted;  // one flag per cell above
  } const cases[] = {
      {"destroyNet", "100001"},  {"destroyAmber", "010000"}, {"destroySand", "001000"},
      {"ink_element", "000110"}, {"destroyIce", "000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    sel::BLOCKERS_BY_TYPE selector(c.key);
    std::string got;
    for (GameCell* cell : cells) got += selector.check(cell, cell->getStone().get()) ? '1' : '0';
    EXPECT_EQ(got, c.accepted);
  }
}

TEST(StoneSelectorFamily, FallSelectorsStopAtLocksAndStandingColumns) {
  // The three answers differ by what stops them. A fall lock or a standing column stops falling
  // and filling but not moving; a locked motion stops filling and moving but not falling; a null
  // cell stops only the filling.
  struct Case {
    const char* name;
    void (*setup)(GameCell&);
    bool fallable, emptyAllowMove, emptyOrMovable;  // for a red stone, an empty one, a red one
  } const cases[] = {
      {"plain", [](GameCell&) {}, true, true, true},
      {"fall lock on the cell", [](GameCell& c) { c.lockFall = true; }, false, false, true},
      {"standing column", [](GameCell& c) { c.columnData = std::make_shared<ColumnData>(); }, false, false, true},
      {"destroyed column",
       [](GameCell& c) {
         // A destroyed column no longer stands in the way, so the cell answers like a plain one.
         c.columnData = std::make_shared<ColumnData>();
         c.columnData->desroyed = true;
       },
       true, true, true},
      {"locked motion",
       [](GameCell& c) {
         c.motionData = std::make_shared<MotionData>();
         c.motionData->locked = true;
       },
       true, false, false},
      {"null cell", [](GameCell& c) { c.isNull = true; }, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameCell cell(0, 0);
    c.setup(cell);
    auto red = std::make_shared<GameStone>(StoneType::RED, 0, 0);
    auto empty = std::make_shared<GameStone>(StoneType::EMPTY, 0, 0);
    EXPECT_EQ(sel::FALLABLE().check(&cell, red.get()), c.fallable);
    EXPECT_EQ(sel::EMPTY_ALLOW_MOVE().check(&cell, empty.get()), c.emptyAllowMove);
    EXPECT_EQ(sel::EMPTY_OR_MOABLE().check(&cell, red.get()), c.emptyOrMovable);
    // The lock now sits on the stones instead of the cell. It stops both falling and filling
    // whatever the cell's setup was.
    red->lockFall = true;
    empty->lockFall = true;
    EXPECT_FALSE(sel::FALLABLE().check(&cell, red.get()));
    EXPECT_FALSE(sel::EMPTY_ALLOW_MOVE().check(&cell, empty.get()));
  }
}

TEST(StoneSelectorFamily, ForInkwellOnMirrorsNeedsIceOrPuddle) {
  GameCell cell(0, 0);
  auto stone = put(cell, StoneType::RED);
  sel::FOR_INKWELL forInkwell;
  EXPECT_TRUE(forInkwell.check(&cell, stone.get()));
  // A mirror is no target for ink by itself. It becomes one when there is ice or a puddle on it.
  cell.mirror = true;
  EXPECT_FALSE(forInkwell.check(&cell, stone.get()));
  cell.iceLevel = 1;
  EXPECT_TRUE(forInkwell.check(&cell, stone.get()));
  // Ice is taken away before the puddle comes, so each of the two is shown to be enough alone.
  cell.iceLevel = 0;
  cell.puddleLevel = 1;
  EXPECT_TRUE(forInkwell.check(&cell, stone.get()));
  // The puddle stays, so it is the ink already on the cell that refuses it here.
  cell.inkLevel = 1;
  EXPECT_FALSE(forInkwell.check(&cell, stone.get()));
  cell.inkLevel = 0;
  // With the ink gone, the chest is what is refused: the kind of stone matters as well as the
  // cell.
  put(cell, StoneType::CHEST);
  EXPECT_FALSE(forInkwell.check(&cell, cell.getStone().get()));
}

TEST(StoneSelectorFamily, RegularChestAllowMovingTakesMovingLockedStones) {
  GameCell cell(0, 0);
  auto stone = put(cell, StoneType::YELLOW);
  // The stone moves and is locked at once. Only the selector that allows moving takes it, and once
  // the lock is lifted the strict one does too, although the stone is still moving: the lock made
  // the difference.
  stone->isMoving = true;
  stone->lockCombination = true;
  EXPECT_TRUE(sel::REGULAR_CHEST({}, true).check(&cell, stone.get()));
  EXPECT_FALSE(sel::REGULAR_CHEST({}, false).check(&cell, stone.get()));
  stone->lockCombination = false;
  EXPECT_TRUE(sel::REGULAR_CHEST({}, false).check(&cell, stone.get()));
  // The first argument lists kinds to leave out, so a yellow stone is refused on an otherwise open
  // cell.
  EXPECT_FALSE(sel::REGULAR_CHEST(StoneType::build({StoneType::YELLOW}), false).check(&cell, stone.get()));
  // The cell's spawn lock binds the strict selector and is passed over by the one that allows
  // moving.
  cell.chestSpawnLocked = true;
  EXPECT_FALSE(sel::REGULAR_CHEST({}, false).check(&cell, stone.get()));
  EXPECT_TRUE(sel::REGULAR_CHEST({}, true).check(&cell, stone.get()));
}

TEST(StoneSelectorFamily, BossSpawnOnDestroyedColumnOnlyWithColumnSelect) {
  GameCell cell(0, 0);
  auto stone = put(cell, StoneType::EMPTY);
  // A column with no cells listed and the destroyed flag set. The flag alone lets a blocker spawn
  // here, and only for the selector built with column selection on.
  cell.columnData = std::make_shared<ColumnData>();
  cell.columnData->desroyed = true;
  EXPECT_TRUE(sel::BOSS_FIGHT_SPAWN(true).check(&cell, stone.get()));
  EXPECT_FALSE(sel::BOSS_FIGHT_SPAWN().check(&cell, stone.get()));
  EXPECT_TRUE(sel::BOSS_FIGHT_SPAWN_NO_MIRROR(true).check(&cell, stone.get()));

  // A standing column takes a blocker only where it still has health.
  cell.columnData->desroyed = false;
  // Standing but with no health listed for this cell, the column refuses the blocker. The entry
  // added next gives the cell health 2 and turns the answer round.
  EXPECT_FALSE(sel::BOSS_FIGHT_SPAWN(true).check(&cell, stone.get()));
  cell.columnData->cells.push_back({&cell, 2});
  EXPECT_TRUE(sel::BOSS_FIGHT_SPAWN(true).check(&cell, stone.get()));

  // A mark on the stone refuses the spawn even where the column would allow it. It is removed
  // again so that the mirror is the only change in the next step.
  stone->mark = true;
  EXPECT_FALSE(sel::BOSS_FIGHT_SPAWN(true).check(&cell, stone.get()));
  stone->mark = false;
  cell.mirror = true;
  EXPECT_TRUE(sel::BOSS_FIGHT_SPAWN(true).check(&cell, stone.get()));
  EXPECT_FALSE(sel::BOSS_FIGHT_SPAWN_NO_MIRROR(true).check(&cell, stone.get()));
}

TEST(StoneSelectorFamily, RadiusGoalTakesTheFirstGoalStoneWithinTheRadius) {
  auto table = fixture::board({
      "RBR",
      "BRB",
      "RRR",
  });
  Goals goals;
  sel::ALL_RADIUS_GOAL radius;
  GameCell* middle = table->getCell(1, 1);
  GameCell* left = table->getCell(0, 1);
  // Nothing before setup and stones.
  EXPECT_FALSE(radius.check(left, left->getStone().get()));
  // Both setup and stones are needed: with radius and goals set but no stones to measure from, the
  // selector still refuses.
  radius.setup(1, &goals);
  EXPECT_FALSE(radius.check(left, left->getStone().get()));
  // The distance is measured from the red stone in the middle. It is a centre only and need not be
  // a goal stone itself.
  radius.setStones({middle->getStone()});
  EXPECT_TRUE(radius.check(left, left->getStone().get()));
  GameCell* corner = table->getCell(0, 0);
  // The corner becomes a goal stone, so its distance is the one reason left to refuse it.
  corner->putStone(std::make_shared<GameStone>(StoneType::BLUE, 0, 0));
  EXPECT_FALSE(radius.check(corner, corner->getStone().get()));  // about 1.414 away

  // One stone at most, the first in walk order: column 0 before column 1.
  auto picked = table->selectStones(&radius, vantrel::game::selector::SelectType::ALL_FIELD);
  EXPECT_EQ(fixture::positions(picked), "0,1");

  sel::ALL_GOAL allGoal;
  // This selector has no radius but needs its goal checker first, and refuses until setup has
  // passed one in.
  EXPECT_FALSE(allGoal.check(left, left->getStone().get()));
  allGoal.setup(&goals);
  EXPECT_TRUE(allGoal.check(left, left->getStone().get()));
  EXPECT_FALSE(allGoal.check(middle, middle->getStone().get()));
}

// Every place of a board against the distance taken in single precision,
// for radii 0 to 3, given stones far apart (two boxes of places) and a list
// the caller keeps.
TEST(StoneSelectorFamily, RadiusGoalAgreesWithTheDistanceAtEveryPlace) {
  auto table = fixture::board({
      "BBBBBBBBB",
      "BBBBBBBBB",
      "BBBBBBBBB",
      "BBBBBBBBB",
      "BBBBBBBBB",
      "BBBBBBBBB",
      "BBBBBBBBB",
  });
  Goals goals;
  // One centre, two centres in opposite corners, and two neighbours with a third far off. The sets
  // test whether places between distant centres are wrongly counted as near.
  const std::vector<std::vector<std::pair<int, int>>> sets = {{{4, 3}}, {{0, 0}, {8, 6}}, {{2, 5}, {3, 5}, {7, 1}}};
  for (int radius = 0; radius <= 3; ++radius) {
    for (const auto& set : sets) {
      std::vector<std::shared_ptr<GameStone>> given;
      for (auto [x, y] : set) given.push_back(table->getCell(x, y)->getStone());
      sel::ALL_RADIUS_GOAL rule;
      rule.setup(radius, &goals);
      // The selector gets a pointer to the list here. The list is declared before the selector and
      // so outlives it.
      rule.watch(&given);
      for (int x = 0; x < table->width(); ++x)
        for (int y = 0; y < table->height(); ++y) {
          bool near = false;
          for (auto [gx, gy] : set) {
            const double dx = x - gx;
            const double dy = y - gy;
            // One centre within reach is enough. With radius 2 around 4,3 the place 5,4 is in at
            // about 1.414, while 6,4 is out at about 2.236; radius 0 leaves just the centres
            // themselves.
            near = near || static_cast<float>(std::sqrt(dx * dx + dy * dy)) <= static_cast<float>(radius);
          }
          GameCell* cell = table->getCell(x, y);
          EXPECT_EQ(rule.check(cell, cell->getStone().get()), near)
              << "radius " << radius << " at " << x << "," << y << " of set " << set.size();
        }
    }
  }
}

// The reach is kept per place around the given stones; on seeded random
// boards it must answer what the distance to each given stone answers, also
// after the radius or the stones change.
TEST(StoneSelectorFamily, RadiusGoalReachMatchesTheDistanceOnRandomBoards) {
  // The fixed seed gives the generator the same number sequence on each run.
  std::mt19937 random(1234);
  Goals goals;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Sides run from 3 to 9, as random() % 7 gives 0 to 6.
    const int width = 3 + static_cast<int>(random() % 7);
    const int height = 3 + static_cast<int>(random() % 7);
    // The letters are kept beside the table, so the expected answer below comes from them and not
    // from the stones under test.
    std::vector<std::string> rows(static_cast<std::size_t>(height));
    for (std::string& row : rows)
      for (int x = 0; x < width; ++x) row += random() % 3 == 0 ? 'B' : 'R';
    auto table = std::make_shared<fixture::FieldTable>();
    table->resize(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) fixture::drawCell(*table->getCell(x, y), rows[y][x]);
    table->setActiveSize(width, height);

    sel::ALL_RADIUS_GOAL radius;
    std::vector<vantrel::game::GameStonePtr> given;
    // Gives 0 to 4 centres. About one in six is null, which must be passed over, and the same
    // stone may be drawn twice.
    for (int n = static_cast<int>(random() % 5); n > 0; --n) {
      const int x = static_cast<int>(random() % width);
      const int y = static_cast<int>(random() % height);
      given.push_back(random() % 6 == 0 ? nullptr : table->getCell(x, y)->getStone());
    }
    int r = static_cast<int>(random() % 4);
    radius.setStones(given);
    radius.setup(r, &goals);  // after the stones: the reach follows the radius
    for (int pass = 0; pass < 2; ++pass) {
      std::string expected;
      // Walks column by column like the selection does and stops at the first goal stone in reach,
      // so expected holds one position, or stays empty if nothing matches. Places after that hit
      // are not checked one by one.
      for (int x = 0; x < width && expected.empty(); ++x) {
        for (int y = 0; y < height && expected.empty(); ++y) {
          bool near = false;
          for (const auto& g : given)
            if (g && (x - g->posX()) * (x - g->posX()) + (y - g->posY()) * (y - g->posY()) <= r * r) near = true;
          GameCell* cell = table->getCell(x, y);
          // Near is worked out in whole numbers by comparing squares, so no root or rounding
          // enters. With r = 2 an offset of 1,1 gives 2 <= 4 and is in; 2,1 gives 5 and is out.
          EXPECT_EQ(radius.check(cell, cell->getStone().get()), near && rows[y][x] == 'B') << x << "," << y;
          if (near && rows[y][x] == 'B') expected = std::to_string(x) + "," + std::to_string(y);
        }
      }
      EXPECT_EQ(fixture::positions(table->selectStones(&radius, sel::SelectType::ALL_FIELD)), expected);
      // Other stones given, with another radius.
      if (given.empty()) break;
      given.front() = table->getCell(static_cast<int>(random() % width), static_cast<int>(random() % height))->getStone();
      r = static_cast<int>(random() % 4);
      // This time the radius is set before the stones, the reverse of the first pass, so both
      // orders of the calls are covered.
      radius.setup(r, &goals);
      radius.setStones(given);
    }
  }
  // A radius far beyond any board asks each place's distance instead.
  auto table = fixture::board({"RRB", "BRR"});
  sel::ALL_RADIUS_GOAL far;
  // The corner at 0,1 lies about 2.236 from the given stone at 2,0, far inside 300. Both blue
  // stones are in reach, and the one in column 0 is met first.
  far.setup(300, &goals);
  far.setStones({table->getCell(2, 0)->getStone()});
  GameCell* corner = table->getCell(0, 1);
  EXPECT_TRUE(far.check(corner, corner->getStone().get()));
  EXPECT_EQ(fixture::positions(table->selectStones(&far, sel::SelectType::ALL_FIELD)), "0,1");
}

// With no rune exit on any board the selection answers at once; every way an
// exit comes and goes must reach the tally it trusts.
TEST(StoneSelectorFamily, RuneCompleteSelectionFollowsTheExits) {
  // The tally also counts exits on boards outside this test, so the steps compare with the value
  // found here instead of with zero.
  const long before = vantrel::game::runeEscapeTally.held;
  {
    auto table = fixture::board({"RRR", "RRR"});
    put(*table->getCell(1, 0), StoneType::RUNE_CLAW);
    put(*table->getCell(2, 1), StoneType::RUNE_CLAW);
    sel::RUNE_COMPLETE complete;
    auto found = [&] { return fixture::positions(table->selectStones(&complete, sel::SelectType::ACTIVE_FIELD)); };
    // The steps build on one another: each writes to the board as the step before left it. The
    // held number counts exits, with or without a rune on them, while found lists the runes that
    // stand on one.
    struct Step {
      const char* name;
      void (*write)(vantrel::game::FieldTable&);
      long held;
      const char* found;
    } const steps[] = {
        {"no exit", nullptr, 0, ""},
        {"an exit under a plain stone", [](auto& t) { t.getCell(0, 0)->isRuneEscape = true; }, 1, ""},
        {"an exit under a rune", [](auto& t) { t.getCell(2, 1)->isRuneEscape = true; }, 2, "2,1"},
        {"the same exit again", [](auto& t) { t.getCell(2, 1)->isRuneEscape = true; }, 2, "2,1"},
        {"the first exit gone", [](auto& t) { t.getCell(0, 0)->isRuneEscape = false; }, 1, "2,1"},
        {"exits moved over", [](auto& t) {
           // One exit is held at this point. The first assignment copies true to 1,0 and makes it
           // two; the second copies false from 0,1 to 2,1 and brings it back to one. Flags copied
           // between cells must be counted like flags set by hand.
           t.getCell(1, 0)->isRuneEscape = t.getCell(2, 1)->isRuneEscape;
           t.getCell(2, 1)->isRuneEscape = t.getCell(0, 1)->isRuneEscape;
         }, 1, "1,0"},
        {"the last exit gone", [](auto& t) { t.getCell(1, 0)->isRuneEscape = false; }, 0, ""},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      if (step.write) step.write(*table);
      EXPECT_EQ(vantrel::game::runeEscapeTally.held - before, step.held);
      EXPECT_EQ(found(), step.found);
    }
    // Leaves one exit set, so the check after the block shows that dropping the board gives it
    // back to the tally.
    table->getCell(0, 1)->isRuneEscape = true;
  }
  EXPECT_EQ(vantrel::game::runeEscapeTally.held, before);
}

// The climb selections trust the tally of live climb records: a record made,
// copied, moved to another cell or dropped must reach it.
TEST(StoneSelectorFamily, ClimbSelectionsFollowTheClimbRecords) {
  using vantrel::game::stonesComponents::ClimbData;
  // Taken as a baseline, since records alive elsewhere are counted in the same tally.
  const long before = vantrel::game::climbDataTally.held;
  {
    auto table = fixture::board({"RRR", "RRR"});
    sel::CLIMB_CELLS cells;
    sel::CLIMB_SPAWN_CELLS starts;
    auto found = [&](sel::IStoneSelector& which) {
      return fixture::positions(table->selectStones(&which, sel::SelectType::ACTIVE_FIELD));
    };
    EXPECT_EQ(found(cells), "");
    auto start = std::make_shared<ClimbData>();
    // Only a start record is taken by the spawn selector. The other selector goes by the record
    // being there.
    start->type = ClimbData::TYPE_START;
    table->getCell(1, 0)->climb = start;
    EXPECT_EQ(vantrel::game::climbDataTally.held - before, 1);
    EXPECT_FALSE(starts.acceptsNothingNow());
    EXPECT_EQ(found(starts), "1,0");
    {
      const ClimbData copy(*start);
      // A copy is a live record of its own even though it is on no cell, so two are held until
      // this block ends.
      EXPECT_EQ(vantrel::game::climbDataTally.held - before, 2);
    }
    // Moves the pointer and makes no new record: 1,0 is left without one and 2,1 takes it over.
    // The reset below drops the test's own reference, and the board keeps the record alive, so one
    // is still held.
    table->getCell(2, 1)->climb = std::move(table->getCell(1, 0)->climb);
    start.reset();
    EXPECT_EQ(vantrel::game::climbDataTally.held - before, 1);
    EXPECT_EQ(found(cells), "2,1");
    EXPECT_EQ(found(starts), "2,1");
    // This was the last reference, so the record dies here and the tally returns to its start.
    table->getCell(2, 1)->climb = nullptr;
    EXPECT_EQ(vantrel::game::climbDataTally.held, before);
    EXPECT_EQ(found(cells), "");
    // A record left on the board on purpose: it has to leave the tally when the board is
    // destroyed.
    table->getCell(0, 1)->climb = std::make_shared<ClimbData>();
  }
  EXPECT_EQ(vantrel::game::climbDataTally.held, before);
}

// The idle views' selections trust the stone tally: a stone that takes or
// leaves the kind or effect, or comes and goes with it, must reach it.
TEST(StoneSelectorFamily, IdleViewSelectionsFollowTheStoneTally) {
  using vantrel::game::StoneTally;
  // Each case sets either a kind or an effect and leaves the other null. The effect, where given,
  // decides how the stone is changed and which tally is read.
  struct Case {
    const char* name;
    std::shared_ptr<sel::IStoneSelector> selector;
    const StoneType* kind;
    const StoneEffect* effect;
  };
  const Case cases[] = {
      {"craft", std::make_shared<sel::CRAFT>(), StoneType::CRAFT, nullptr},
      {"swirl", std::make_shared<sel::SWIRL_STONE>(), StoneType::SWIRL, nullptr},
      {"flower", std::make_shared<sel::FLOWER_STONES>(), StoneType::FLOWER, nullptr},
      {"super", std::make_shared<sel::SUPER_STONE>(), nullptr, StoneEffect::SUPER},
      {"square", std::make_shared<sel::SQUARE_STONE>(), nullptr, StoneEffect::SQUARE},
      {"ice cream", std::make_shared<sel::ICE_CREAM_NO_HINT>(nullptr), nullptr, StoneEffect::ICE_CREAM},
      {"rune", std::make_shared<sel::RUNE>(), StoneType::RUNE_EYE, nullptr},
      {"water", std::make_shared<sel::WATER_ACTIVE_IDLE>(), StoneType::WATER, nullptr},
      {"climber", std::make_shared<sel::CLIMB_STONE_MOVABLE>(), nullptr, StoneEffect::CLIMB},
  };
  // Reads the live tally at each call. The slot functions turn a kind or an effect into its place
  // in the table.
  auto count = [](const Case& c) {
    return c.effect ? StoneTally::effects[StoneTally::effectSlot(c.effect)] : StoneTally::kinds[StoneTally::kindSlot(c.kind)];
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stones of boards outside this block may already be counted, so the checks look at the
    // difference.
    const long before = count(c);
    {
      auto table = fixture::board({"RRR", "RRR"});
      auto found = [&] { return fixture::positions(table->selectStones(c.selector.get(), sel::SelectType::ACTIVE_FIELD)); };
      EXPECT_EQ(found(), "");
      // Changes a stone that is already on the board, with no new stone made, so the setter itself
      // has to update the tally.
      GameStone& stone = *table->getCell(1, 0)->getStone();
      if (c.effect)
        stone.effect(c.effect);
      else
        stone.stoneType(c.kind);
      EXPECT_EQ(count(c) - before, 1);
      EXPECT_FALSE(c.selector->acceptsNothingNow());
      EXPECT_EQ(found(), "1,0");
      // Undoes the change in place; a tally that only ever rose would still read one too many
      // here.
      if (c.effect)
        stone.effect(StoneEffect::NONE);
      else
        stone.stoneType(StoneType::RED);
      EXPECT_EQ(count(c), before);
      EXPECT_EQ(found(), "");
      // The other way in: a new stone that has the kind or effect from its construction and
      // replaces a red one. For the effect cases the kind stays red.
      put(*table->getCell(2, 1), c.kind ? c.kind : StoneType::RED, c.effect);
      EXPECT_EQ(count(c) - before, 1);
      EXPECT_EQ(found(), "2,1");
    }
    // The stone was still on the board when the block ended, so its going away must be counted as
    // well.
    EXPECT_EQ(count(c), before);
  }
}

TEST(StoneSelectorFamily, IdleViewSelectionsFollowTheMarkSandAndShownClimbTallies) {
  using vantrel::game::LayerTally;
  using vantrel::game::stonesComponents::ClimbData;
  struct Case {
    const char* name;
    std::shared_ptr<sel::IStoneSelector> selector;
    // A reference, so held is read from the live tally each time and not from a copy made with the
    // table.
    LayerTally& tally;
    std::function<void(GameCell&, bool)> set;
  };
  const Case cases[] = {
      {"mark", std::make_shared<sel::ANIMATED_STONES>(), vantrel::game::markTally,
       [](GameCell& cell, bool on) { cell.getStone()->mark = on; }},
      {"sand", std::make_shared<sel::SAND_ACTIVE_IDLE>(), vantrel::game::sandTally,
       [](GameCell& cell, bool on) { cell.getStone()->sandLevel = on ? 2 : 0; }},
      {"shown climb", std::make_shared<sel::CLIMB_OUT_VISISIBLE>(), vantrel::game::climbShownTally,
       [](GameCell& cell, bool on) {
         // The record is made on first use and kept when the flag goes off, so the tally follows
         // the visible flag and not the record's existence.
         if (!cell.climb) cell.climb = std::make_shared<ClimbData>();
         cell.climb->visible = on;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long before = c.tally.held;
    {
      auto table = fixture::board({"RRR", "RRR"});
      auto found = [&] { return fixture::positions(table->selectStones(c.selector.get(), sel::SelectType::ACTIVE_FIELD)); };
      // The quick answer depends on the shared tally being zero, not on this board, so the
      // expectation allows for something held elsewhere.
      EXPECT_EQ(c.selector->acceptsNothingNow(), before == 0);
      EXPECT_EQ(found(), "");
      c.set(*table->getCell(1, 0), true);
      c.set(*table->getCell(2, 1), true);
      // Two stones count as two, although in the sand case each has level 2: the tally counts
      // stones with the layer and does not add up levels.
      EXPECT_EQ(c.tally.held - before, 2);
      EXPECT_FALSE(c.selector->acceptsNothingNow());
      EXPECT_EQ(found(), "1,0 2,1");
      // Clearing one of the two must lower the tally by one and leave the other still selectable.
      c.set(*table->getCell(1, 0), false);
      EXPECT_EQ(c.tally.held - before, 1);
      EXPECT_EQ(found(), "2,1");
    }
    // The board's stones and cells are gone, or kept for reuse as new ones.
    EXPECT_EQ(c.tally.held, before);
  }
}

TEST(StoneSelectorFamily, GhostStonesLimitTheSelection) {
  auto table = fixture::board({"HRH", "HHR"});
  // The argument is the largest number to select, and 0 means no limit: the board has four ghosts,
  // one selector stops at the first and the other returns all four.
  sel::GHOST_STONES one(1), all(0);
  EXPECT_EQ(one.getMaximumCountToSelect(), 1);
  EXPECT_EQ(fixture::positions(table->selectStones(&one, sel::SelectType::ALL_FIELD)), "0,0");
  EXPECT_EQ(table->selectStones(&all, sel::SelectType::ALL_FIELD).size(), 4u);
}

TEST(StoneSelectorFamily, NeedKeyDestroyOpensPortalsLocksAndSecondLevelGhosts) {
  GameCell cell(0, 0);
  sel::NEED_KEY_DESTROY needKey;
  auto lock = put(cell, StoneType::LOCK);
  EXPECT_TRUE(needKey.check(&cell, lock.get()));
  auto ghost = put(cell, StoneType::GHOST);
  ghost->setLevel(2);
  // Confirms that the ghost really took level 2, since the next check depends on it. At level 1
  // the same ghost needs no key.
  ASSERT_EQ(ghost->getLevel(), 2);
  EXPECT_TRUE(needKey.check(&cell, ghost.get()));
  ghost->setLevel(1);
  EXPECT_FALSE(needKey.check(&cell, ghost.get()));
  auto red = put(cell, StoneType::RED);
  EXPECT_FALSE(needKey.check(&cell, red.get()));
  cell.motionData = std::make_shared<MotionData>();
  cell.motionData->motionType = MotionData::TYPE_PORTAL_IN;
  // The stone is a plain red one, refused a moment ago, so the portal entrance with a key still
  // due is what makes the cell count.
  cell.motionData->keyCount = 1;
  EXPECT_TRUE(needKey.check(&cell, red.get()));
  // Without a stone the answer is no, even though the portal still asks for a key.
  EXPECT_FALSE(needKey.check(&cell, nullptr));
  cell.motionData->keyCount = 0;
  EXPECT_FALSE(needKey.check(&cell, red.get()));
}

TEST(StoneSelectorFamily, EnemyColourFollowsTheSide) {
  // With no colour given, each side refuses cells of the other's mark: the player stops at dark
  // ones, the opponent at light ones. A given colour changes this, as the last case shows, where a
  // player built with LIGHT accepts a dark cell.
  struct Case {
    bool player;
    const CellColor* given;
    const CellColor* cellColor;
    bool accepted;
  } const cases[] = {
      {true, nullptr, nullptr, true},
      {true, nullptr, CellColor::LIGHT, true},
      {true, nullptr, CellColor::DARKNESS, false},
      {false, nullptr, CellColor::LIGHT, false},
      {false, nullptr, CellColor::DARKNESS, true},
      {true, CellColor::LIGHT, CellColor::DARKNESS, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << " " << c.given << " " << c.cellColor);
    GameCell cell(0, 0);
    cell.cellColor = c.cellColor;
    auto stone = put(cell, StoneType::RED);
    EXPECT_EQ(sel::NO_RUNES_NO_ENEMY_COLOOR(c.player, c.given).check(&cell, stone.get()), c.accepted);
    sel::NO_RUNES_NO_SQUARE_NO_ENEMY_COLOOR noSquare(c.player, c.given);
    EXPECT_EQ(noSquare.check(&cell, stone.get()), c.accepted);
    // The square effect is refused whatever the cell's colour, so the selector without squares
    // says no even in the accepted cases.
    stone->effect(StoneEffect::SQUARE);
    EXPECT_FALSE(noSquare.check(&cell, stone.get()));
  }
}

TEST(StoneSelectorFamily, DerivedSelectorsAddToTheirBase) {
  GameCell cell(0, 0);
  cell.isRuneEscape = true;
  auto rune = put(cell, StoneType::RUNE_CLAW);
  sel::RUNE_COMPLETE complete;
  EXPECT_TRUE(complete.check(&cell, rune.get()));
  // The rune stands on an exit but a net holds it. It needs both: the exit below and no net.
  rune->netLevel = 1;
  EXPECT_FALSE(complete.check(&cell, rune.get()));
  rune->netLevel = 0;
  cell.isRuneEscape = false;
  EXPECT_FALSE(complete.check(&cell, rune.get()));

  // The flower blocks motion and cannot be destroyed from a poster; the red stone gives the
  // opposite answer to both.
  auto flower = put(cell, StoneType::FLOWER);
  EXPECT_TRUE(sel::MOTION_BLOCKERS_CELLS().check(&cell, flower.get()));
  EXPECT_FALSE(sel::DESTRUCTIBLE_FROM_POSTER().check(&cell, flower.get()));
  auto red = put(cell, StoneType::RED);
  EXPECT_FALSE(sel::MOTION_BLOCKERS_CELLS().check(&cell, red.get()));
  EXPECT_TRUE(sel::DESTRUCTIBLE_FROM_POSTER().check(&cell, red.get()));

  // The list names kinds to leave out. A blue stone is refused as a booster place and can still be
  // shuffled.
  sel::START_BOOSTERS_STONES boosters(StoneType::build({StoneType::BLUE}));
  EXPECT_TRUE(boosters.check(&cell, red.get()));
  EXPECT_TRUE(sel::SHUFFLE_STONES().check(&cell, red.get()));
  auto blue = put(cell, StoneType::BLUE);
  EXPECT_FALSE(boosters.check(&cell, blue.get()));
  EXPECT_TRUE(sel::SHUFFLE_STONES().check(&cell, blue.get()));
}

TEST(StoneSelectorFamily, TypeEffectsNoBlockersTakesTheTargetsKindOnce) {
  GameCell cell(0, 0), other(1, 0);
  auto target = put(cell, StoneType::PURPLE);
  auto same = put(other, StoneType::PURPLE, StoneEffect::HORIZONTAL);
  // The purple target is named by its stone and not by its kind, so the selector has to read the
  // kind from it. The effects listed are the ones a match may carry.
  sel::BY_STONE_TYPE_EFFECTS_NO_BLOCKERS selector(target.get(), {StoneEffect::HORIZONTAL, StoneEffect::VERTICAL}, true);
  target->stoneType(StoneType::RED);  // the kind was taken at construction
  EXPECT_TRUE(selector.check(&other, same.get()));
  // The target is red by now, and purple is what the selector kept, so it does not match its own
  // source.
  EXPECT_FALSE(selector.check(&cell, target.get()));
  same->lockCombination = true;
  EXPECT_FALSE(selector.check(&other, same.get()));
  same->lockCombination = false;
  // The kind still fits and the lock is gone, but a bomb is not among the listed effects.
  same->effect(StoneEffect::BOMB);
  EXPECT_FALSE(selector.check(&other, same.get()));
}

// Open goals for one kind id.
class OpenGoals : public sel::IStoneGoalCheckers {
 public:
  // Keeps its own copy of the name, so the checker does not depend on the text it was built from.
  explicit OpenGoals(std::string open) : _open(std::move(open)) {}
  bool stoneActive(std::string_view stoneType) override { return stoneType == _open; }

 private:
  std::string _open;
};

TEST(StoneSelectorFamily, GemCollectKeepsTheTableOfItsSide) {
  GameCell cell(0, 0);
  auto red = put(cell, StoneType::RED);
  OpenGoals playerGoals(std::string(StoneType::RED->name()));
  OpenGoals opponentGoals(std::string(StoneType::BLUE->name()));
  // The player's table is used when the third argument is left out or true; false picks the
  // opponent's, where only blue is open, and the red stone is refused.
  EXPECT_TRUE(sel::GEM_COLLECT(&playerGoals, &opponentGoals).check(&cell, red.get()));
  EXPECT_TRUE(sel::GEM_COLLECT(&playerGoals, &opponentGoals, true).check(&cell, red.get()));
  EXPECT_FALSE(sel::GEM_COLLECT(&playerGoals, &opponentGoals, false).check(&cell, red.get()));
  // The goal for red is still open; the lock against exploding is what refuses the stone.
  red->lockExplode = true;
  EXPECT_FALSE(sel::GEM_COLLECT(&playerGoals, &opponentGoals).check(&cell, red.get()));
}

TEST(StoneSelectorFamily, GemCollectAnswersEachStoneByItsKindOverRepeatedChecks) {
  GameCell a(0, 0), b(1, 0), c(2, 0);
  auto red = put(a, StoneType::RED);
  auto blue = put(b, StoneType::BLUE);
  auto otherRed = put(c, StoneType::RED);
  OpenGoals goals(std::string(StoneType::RED->name()));
  sel::GEM_COLLECT selector(&goals, nullptr);
  // Mixes two kinds and two stones of one kind over several rounds, so an answer remembered from
  // one check and given for the wrong stone would show.
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(selector.check(&a, red.get()));
    EXPECT_FALSE(selector.check(&b, blue.get()));
    EXPECT_TRUE(selector.check(&c, otherRed.get()));
  }
  // A stone that changed kind is answered for its new kind.
  otherRed->stoneType(StoneType::BLUE);
  EXPECT_FALSE(selector.check(&c, otherRed.get()));
  blue->stoneType(StoneType::RED);
  EXPECT_TRUE(selector.check(&b, blue.get()));
}

TEST(StoneSelectorFamily, GemCollectNamesTheShownKindsWithAnOpenGoal) {
  namespace traits = sel::traits;
  // A mask with one bit for each shown kind, plus the net trait. With a goal for red the selector
  // must return the red bit alone and drop the rest.
  const std::uint64_t shown = traits::kind(StoneType::RED->id()) | traits::kind(StoneType::BLUE->id()) |
                              traits::kind(StoneType::GHOST->id()) | traits::NET;
  OpenGoals reds(std::string(StoneType::RED->name()));
  OpenGoals ghosts(std::string(StoneType::GHOST->name()));
  OpenGoals yellows(std::string(StoneType::YELLOW->name()));
  EXPECT_EQ(sel::GEM_COLLECT(&reds, nullptr).neededTraitsAmong(shown), traits::kind(StoneType::RED->id()));
  // Ghosts are never goal stones here; a kind not shown is not asked for.
  EXPECT_EQ(sel::GEM_COLLECT(&ghosts, nullptr).neededTraitsAmong(shown), traits::NOTHING);
  EXPECT_EQ(sel::GEM_COLLECT(&yellows, nullptr).neededTraitsAmong(shown), traits::NOTHING);
  EXPECT_EQ(sel::GEM_COLLECT(nullptr, nullptr).neededTraitsAmong(shown), traits::NOTHING);
}

TEST(StoneSelectorFamily, OnlyCellSelectorsAnswerWithoutAStone) {
  GameCell cell(0, 0);
  // The cell gets each feature the cell selectors look for, so they have a reason to accept it
  // without a stone.
  cell.iceLevel = 1;
  cell.puddleLevel = 1;
  cell.inkLevel = 1;
  cell.mirror = true;
  cell.cellColor = CellColor::LIGHT;
  cell.isRuneEscape = true;
  cell.motionData = std::make_shared<MotionData>();
  cell.motionData->motionType = MotionData::TYPE_PORTAL_IN;
  cell.motionData->keyCount = 2;
  sel::ICE ice;
  sel::INK ink;
  sel::PUDDLE puddle;
  sel::MIRROR_STONES mirror;
  sel::CELL_COLORS colors;
  sel::PORTAL_IN portal;
  sel::INK_WITH_INK_ELEMENT inkWithElement;
  for (sel::IStoneSelector* s :
       std::vector<sel::IStoneSelector*>{&ice, &ink, &puddle, &mirror, &colors, &portal, &inkWithElement})
    EXPECT_TRUE(s->check(&cell, nullptr));
  // These look at the stone. The same rich cell must not lead them to accept or to use a null
  // stone, even where its features, such as the rune exit, fit the rule.
  sel::ALL all;
  sel::AMBER amber;
  sel::CLIMB_STONE climb;
  sel::FOR_INKWELL forInkwell;
  sel::RUNE_COMPLETE runeComplete;
  sel::SHUFFLE_STONES shuffle;
  sel::REGULAR_CHEST chest({}, true);
  sel::BOSS_FIGHT_SPAWN spawn(true);
  sel::NO_RUNES_NO_ENEMY_COLOOR noEnemy(true);
  for (sel::IStoneSelector* s : std::vector<sel::IStoneSelector*>{&all, &amber, &climb, &forInkwell, &runeComplete,
                                                                  &shuffle, &chest, &spawn, &noEnemy})
    EXPECT_FALSE(s->check(&cell, nullptr));
}

}  // namespace
