/*
 * Checks chests from reading the record and rolling a drop to landing the stones, mostly on a four
 * by four drawn board. Some tests call ChestController directly and look at the result of one
 * step; the others queue an ExplodeChestAction and play the timeline until the stones land, are
 * redirected or are lost. The usual order is placeChest, which sets level 1 and prepares the drop,
 * then level 0, then the opening, after which the targets are read from spawnedStones.
 */
#include <gtest/gtest.h>

#include "vantrel/chests/ChestFixture.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/data/ChestExplostionData.h"
#include "vantrel/game/timeline/actions/ExplodeChestAction.h"

namespace chesttest {
namespace {

using controllers::ChestController;

Level drawn() { return Level({"RRGR", "GBYB", "YGBY", "BYGB"}); }

// Every stone but the chest and the kept places becomes a lock, which no
// chest takes.
void keepOnly(Level& level, std::initializer_list<std::pair<int, int>> kept) {
  for (int y = 0; y < level.field->height(); ++y)
    for (int x = 0; x < level.field->width(); ++x) {
      const GameStonePtr& s = level.stone(x, y);
      if (!s || s->stoneType() == StoneType::CHEST) continue;
      // With an empty list this stays false, so only the chest and empty cells are left as they
      // were.
      bool keep = false;
      for (const auto& [kx, ky] : kept) keep = keep || (kx == x && ky == y);
      if (!keep) level.field->table()->putStone(x, y, std::make_shared<GameStone>(StoneType::LOCK, x, y));
    }
}

// Level 0 is what makes a chest ready to open, so it is set before the action is queued. The
// action has already chosen its targets when addAction returns: callers read spawnedStones without
// a play in between.
void open(Level& level, const GameStonePtr& chest) {
  chest->setLevel(0);
  level.timeline->addAction(std::make_shared<timeline::actions::ExplodeChestAction>(chest), 0);
}

TEST(ChestDrop, TheRollTakesTheItemsWhoseRangeHoldsIt) {
  struct Case {
    const char* name;
    std::vector<Item> items;
    int roll;
    std::vector<std::string> dropped;
  };
  // Chances line up end to end and both ends of a range count: blue 30 holds 0 to 30 and red 70
  // holds 30 to 100, so roll 30 drops both and 31 only red. A refused item takes up no range: with
  // blue's count at 0, red starts at 0 and holds 10, which it would miss if blue still filled the
  // first 30.
  const Case cases[] = {
      {"roll 0 takes only the first", {{"blue", 30, 1}, {"red", 70, 1}}, 0, {"blue"}},
      {"roll on the boundary takes both", {{"blue", 30, 1}, {"red", 70, 1}}, 30, {"blue", "red"}},
      {"roll 31 takes only the second", {{"blue", 30, 1}, {"red", 70, 1}}, 31, {"red"}},
      {"chance 100 always drops", {{"blue", 30, 1}, {"green", 100, 1}}, 50, {"green"}},
      {"above 100 drops while the roll is within the sum", {{"blue", 30, 1}, {"green", 150, 1}}, 20, {"blue", "green"}},
      {"above 100 past the sum drops nothing", {{"blue", 30, 1}, {"green", 150, 1}}, 99, {}},
      {"a refused item neither drops nor counts", {{"blue", 30, 0}, {"red", 70, 1}}, 10, {"red"}},
      {"an unknown key drops nothing", {{"nothing_known", 100, 1}}, 0, {}},
  };
  for (const Case& c : cases) {
    auto level = scriptedLevel({"RRGR", "GBYB", "YGBY", "BYGB"});
    GameStonePtr chest = placeChest(*level, 3, 3, chestRecord(c.items));
    // Set after placeChest, which prepares a drop of its own and could use up the scripted value.
    // updateChestDrop then replaces that drop with one rolled from c.roll.
    scripted(*level).ints = {c.roll};
    level->factory->chestController->updateChestDrop(chest);
    EXPECT_EQ(dropKeys(*chest), c.dropped) << c.name;
  }
}

TEST(ChestOpening, TooFewTargetsForTheMinimumOpenOnlyOnTheHeadlessCopy) {
  Level level = drawn();
  GameStonePtr chest = placeChest(level, 3, 3, chestRecord({{"red", 100, 3}}, 1, 0, 3));
  keepOnly(level, {{0, 0}, {1, 0}});
  chest->setLevel(0);
  ChestController& chests = *level.factory->chestController;
  EXPECT_EQ(chests.tryExplodeChest(chest), nullptr);
  // A refused opening must leave no cell reserved, or the cell would stay locked with no stone on
  // its way.
  EXPECT_FALSE(level.field->getCell(0, 0)->chestSpawnLocked);
  EXPECT_FALSE(level.field->getCell(1, 0)->chestSpawnLocked);
  EXPECT_EQ(dropKeys(*chest), std::vector<std::string>{"red"});  // the drop stays prepared

  // Marked as a clone, the same chest ignores the minimum and takes what there is: two stones for
  // a count of three.
  chest->isClone = true;
  ASSERT_NE(chests.tryExplodeChest(chest), nullptr);
  EXPECT_EQ(chests.spawnedStones().size(), 2u);
  EXPECT_TRUE(level.field->getCell(0, 0)->chestSpawnLocked);
}

TEST(ChestOpening, ASureItemKeepsTheChestUntilItHasSpawnedItsCount) {
  Level level = drawn();
  // Two openings owe two red stones.
  GameStonePtr chest = placeChest(level, 3, 3, chestRecord({{"red", 100, 1}}, 1, 2));
  ChestController& chests = *level.factory->chestController;
  auto& item = *chest->chestData->items.front();
  ASSERT_EQ(item.needCount, 2);

  // spawnedCount goes from 0 to 1 here and back to 0 by hand below. The second opening makes it 1
  // of 2, so the chest stays although cycle has reached cycleCount; the third makes it 2 and the
  // chest is spent.
  chest->setLevel(0);
  ASSERT_NE(chests.tryExplodeChest(chest), nullptr);
  EXPECT_EQ(chest->chestData->cycle, 1);
  EXPECT_EQ(chest->getLevel(), 1);
  // The first stone is lost on landing: its count is given back.
  item.spawnedCount -= 1;

  chest->setLevel(0);
  ASSERT_NE(chests.tryExplodeChest(chest), nullptr);
  EXPECT_EQ(chest->chestData->cycle, 2);
  EXPECT_FALSE(chest->chestData->remove()) << "one stone is still owed";
  EXPECT_EQ(dropKeys(*chest), std::vector<std::string>{"red"});
  EXPECT_EQ(chest->getLevel(), 1);

  chest->setLevel(0);
  ASSERT_NE(chests.tryExplodeChest(chest), nullptr);
  EXPECT_TRUE(chest->chestData->remove());
  EXPECT_EQ(chest->chestData->drop, nullptr) << "a spent chest prepares nothing";
}

TEST(ChestOpening, AnOpeningDropsItsStoneAndTheChestRefills) {
  Level level = drawn();
  GameStonePtr chest = placeChest(level, 3, 3, chestRecord({{"effect_horizontal", 100, 2}}, 2));
  const std::size_t mark = logMark();
  open(level, chest);
  EXPECT_TRUE(chest->lockExplode);
  EXPECT_EQ(level.factory->lCController->getStatus(), LevelCompleteController::WAITING_CHEST);
  ChestController& chests = *level.factory->chestController;
  ASSERT_EQ(chests.spawnedStones().size(), 2u);
  std::vector<GameCell*> targets;
  for (const auto& entry : chests.spawnedStones()) targets.push_back(entry->targetCell.get());
  level.play(250);
  EXPECT_EQ(logged(mark, "Succes TryExplodeChestAction"), 1);
  for (GameCell* cell : targets) {
    EXPECT_FALSE(cell->chestSpawnLocked);
    EXPECT_EQ(cell->getStone()->effect(), StoneEffect::HORIZONTAL);
  }
  // Once the stones have landed, the wait and the lock must both be over. cycleCount is 0 here, so
  // the opening does not use the chest up: it stays on its cell and refills to levelCount, 2.
  EXPECT_FALSE(chests.isWaitedChest());
  EXPECT_FALSE(chest->lockExplode);
  EXPECT_EQ(chest->getLevel(), 2);
  EXPECT_EQ(level.stone(3, 3), chest);
}

TEST(ChestOpening, ATargetThatChangedInFlightIsReplacedNearby) {
  Level level = drawn();
  GameStonePtr chest = placeChest(level, 3, 3, chestRecord({{"red", 100, 1}}));
  open(level, chest);
  ChestController& chests = *level.factory->chestController;
  ASSERT_EQ(chests.spawnedStones().size(), 1u);
  GameCell* target = chests.spawnedStones().front()->targetCell.get();
  auto item = chests.spawnedStones().front()->item;
  level.play(50);  // the item is in flight
  const int tx = target->posX(), ty = target->posY();
  level.field->table()->putStone(tx, ty, std::make_shared<GameStone>(StoneType::LOCK, tx, ty));
  const std::size_t mark = logMark();
  level.play(200);
  EXPECT_EQ(logged(mark, "Chest spawn target changed to "), 1);
  EXPECT_EQ(level.stone(tx, ty)->stoneType(), StoneType::LOCK);
  int reds = 0;
  // Looks at the three by three block round the old target. For a target on the edge this asks for
  // places such as -1 or 4, so it relies on stone() accepting them.
  for (int y = ty - 1; y <= ty + 1; ++y)
    for (int x = tx - 1; x <= tx + 1; ++x)
      if (const GameStonePtr& s = level.stone(x, y); s && s->stoneType() == StoneType::RED && s->mark == false) ++reds;
  // At least one, not exactly one: the drawn board has three reds of its own, and some may lie in
  // the block. The log line above is what proves the redirect.
  EXPECT_GE(reds, 1);
  EXPECT_EQ(item->spawnedCount, 1);
}

TEST(ChestOpening, ADropWithNowhereToLandIsLostAndItsCountGivenBack) {
  Level level = drawn();
  GameStonePtr chest = placeChest(level, 3, 3, chestRecord({{"red", 100, 1}}));
  open(level, chest);
  ChestController& chests = *level.factory->chestController;
  ASSERT_EQ(chests.spawnedStones().size(), 1u);
  auto item = chests.spawnedStones().front()->item;
  // The count goes up at the opening, not at the landing, which is why a lost stone has to be
  // taken off again.
  EXPECT_EQ(item->spawnedCount, 1);
  level.play(50);
  keepOnly(level, {});
  const std::size_t mark = logMark();
  level.play(200);
  EXPECT_EQ(logged(mark, "No suitable stones for chest found"), 1);
  EXPECT_EQ(logged(mark, "Can't spawn chest stone at x:"), 1);
  EXPECT_EQ(item->spawnedCount, 0);
}

TEST(ChestOpening, AChestThatCannotOpenStopsWaitingOnceNothingCanMakeRoom) {
  // The board stays locked while a chest waits: two tries in a row that find
  // no room outside a cycle end the wait, as the end of the moves does.
  struct Case {
    const char* name;
    int movesMade;
    const char* reason;
    // With moves left, the first failed try logs a wait and a later one gives up; with none left,
    // the chest is given up without a wait being logged.
    int waitsLogged;
  } cases[] = {
      {"moves left", 0, "TryExplodeChestAction gives up chest x:3,y:3: nothing can make room", 1},
      {"no moves left", 20, "TryExplodeChestAction gives up chest x:3,y:3: no moves left", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level level = drawn();
    GameStonePtr chest = placeChest(level, 3, 3, chestRecord({{"red", 100, 2}}, 1, 0, 2));
    keepOnly(level, {{0, 0}});
    level.counter()->setCounterValue(LevelCounter::MOVE_COUNT, c.movesMade);
    const std::size_t mark = logMark();
    open(level, chest);
    ChestController& chests = *level.factory->chestController;
    level.play(100);
    EXPECT_FALSE(chests.isWaitedChest());
    EXPECT_EQ(logged(mark, "Wait TryExplodeChestAction cycleStarted:"), c.waitsLogged) << "only the first wait is logged";
    EXPECT_EQ(logged(mark, c.reason), 1);
    EXPECT_NE(level.factory->lCController->getStatus(), LevelCompleteController::WAITING_CHEST);
    EXPECT_FALSE(chest->lockExplode) << "its next hit tries again";
    EXPECT_FALSE(level.timeline->cycleStarted());
  }
}

}  // namespace
}  // namespace chesttest

namespace chesttest {
namespace {

TEST(ChestRecord, BadItemsAreLoggedAndLeftOut) {
  const std::size_t mark = logMark();
  Value list = Value::array({
      Value::map({{"key", Value("red")}, {"chance", Value(100)}, {"count", Value(1)}}),
      Value::map({{"key", Value("blue")}, {"chance", Value(-5)}, {"count", Value(1)}}),
      Value::map({{"key", Value("green")}, {"chance", Value(50)}, {"count", Value(-1)}}),
      Value::map({{"chance", Value(50)}, {"count", Value(1)}}),
      Value("not an item"),
  });
  stonesComponents::ChestData data(
      Value::map({{"levelCount", Value(-2)}, {"minSpawn", Value(-1)}, {"cycleCount", Value(1)}, {"items", list}}));
  // Negative numbers are left out; keyless items stay and drop nothing.
  std::vector<std::string> keys;
  // Red was first in the record but comes out last, so data.items does not keep the record's
  // order; read items by position only when there is just one.
  for (const auto& item : data.items) keys.push_back(item->key);
  EXPECT_EQ(keys, (std::vector<std::string>{"", "", "red"}));
  EXPECT_EQ(data.levelCount, 0);
  EXPECT_EQ(data.minSpawn, 0);
  EXPECT_GE(logged(mark, "[ERROR] invalid value:"), 5);  // two items, two numbers, the element
}

}  // namespace
}  // namespace chesttest

#include <set>
#include <utility>

#include "vantrel/game/CellColor.h"
#include "vantrel/game/controllers/CellColorController.h"

namespace chesttest {
namespace {

Level drawnLevel() { return Level({"RRGR", "GBYB", "YGBY", "BYGB"}); }

TEST(ChestOpening, AColourDropRecoloursItsTargetWithoutLockingIt) {
  Level level = drawnLevel();
  GameStonePtr chest = placeChest(level, 3, 3, chestRecord({{"colorCell1", 100, 1}}));
  level.factory->colorController->setupSource();  // the chest's drop brings colours to the level
  chest->setLevel(0);
  level.timeline->addAction(std::make_shared<timeline::actions::ExplodeChestAction>(chest), 0);
  auto& chests = *level.factory->chestController;
  ASSERT_EQ(chests.spawnedStones().size(), 1u);
  GameCell* target = chests.spawnedStones().front()->targetCell.get();
  // Holding the pointer keeps the old stone alive, so its address cannot pass to a new stone and
  // the equality check below proves it is the same one.
  const GameStonePtr before = target->getStone();
  level.play(50);
  EXPECT_FALSE(before->lockFall || before->lockCombination) << "a colour drop never holds its target";
  level.play(200);
  EXPECT_EQ(target->cellColor, CellColor::LIGHT);
  EXPECT_EQ(target->getStone(), before) << "the stone stays";
  EXPECT_EQ(level.counter()->getValue(CellColor::LIGHT->nameColor()), 1);
}

TEST(ChestOpening, AColourDropTakesEveryCellOfNoColourOrTheOtherOneWithoutIce) {
  struct Case {
    const char* key;
    const CellColor* kept;   // the cell of this colour is passed over
    const CellColor* taken;  // the cell of the other colour is a target
  };
  // Each drop passes over cells that already have its own colour: colorCell1 gives LIGHT, so LIGHT
  // is kept and DARKNESS is repainted; colorCell2 does the reverse.
  const Case cases[] = {{"colorCell1", CellColor::LIGHT, CellColor::DARKNESS},
                        {"colorCell2", CellColor::DARKNESS, CellColor::LIGHT}};
  for (const Case& c : cases) {
    Level level = drawnLevel();
    // More than the board holds: the drop takes every cell it may.
    GameStonePtr chest = placeChest(level, 3, 3, chestRecord({{c.key, 100, 99}}));
    level.field->getCell(0, 0)->cellColor = c.kept;
    level.field->getCell(1, 0)->cellColor = c.taken;
    level.field->getCell(2, 0)->iceLevel = 1;
    // Called after the chest and the cell colours are in place, the order all the colour tests
    // here keep.
    level.factory->colorController->setupSource();
    open(level, chest);
    std::set<std::pair<int, int>> targets;
    for (const auto& entry : level.factory->chestController->spawnedStones())
      targets.insert({entry->targetCell->posX(), entry->targetCell->posY()});
    // Of 16 cells, 13 remain: the chest at (3,3), the cell of the drop's own colour at (0,0) and
    // the icy one at (2,0) are left out. (1,0) stays in, which shows that the other colour is no
    // bar.
    std::set<std::pair<int, int>> expected;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        if (!(x == 3 && y == 3) && !(x == 0 && y == 0) && !(x == 2 && y == 0)) expected.insert({x, y});
    EXPECT_EQ(targets, expected) << c.key;
  }
}

TEST(ChestOpening, AChestOnAColouredCellColoursWhereItsStonesLand) {
  Level level = drawnLevel();
  GameStonePtr chest = placeChest(level, 3, 3, chestRecord({{"effect_vertical", 100, 1}}));
  level.field->getCell(3, 3)->cellColor = CellColor::DARKNESS;
  level.factory->colorController->setupSource();
  chest->setLevel(0);
  level.timeline->addAction(std::make_shared<timeline::actions::ExplodeChestAction>(chest), 0);
  GameCell* target = level.factory->chestController->spawnedStones().front()->targetCell.get();
  level.play(250);
  EXPECT_EQ(target->cellColor, CellColor::DARKNESS);
  EXPECT_EQ(target->getStone()->effect(), StoneEffect::VERTICAL);
  // Two cells: the one under the chest, coloured by the test, and the one the stone landed on.
  EXPECT_EQ(level.counter()->getValue(CellColor::DARKNESS->nameColor()), 2);
}

}  // namespace
}  // namespace chesttest
