/*
 * Exercises GameField on small drawn boards, from set-up and stone access through combinations,
 * removal and line walks to disposal. A test makes a Level, usually draws a few cells, calls the
 * board, and then checks the cells, the counters and the journal. Journals are compared as a
 * whole, so an extra, missing or reordered call fails just as a wrong flag does. Tests with a
 * table of cases make a new Level per case where counts or entries would otherwise carry over.
 * Many checks compare stone pointers, because whether the board keeps, changes or replaces an
 * object is part of what it promises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inject/reflection/ClassRegistry.h"
#include "vantrel/DataSources.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/directionRules/IDirectionRule.h"
#include "vantrel/game/selector/SelectType.h"

using namespace fieldtest;
using selector::SelectType;
using Records = FieldTable::RecordList;

namespace {

// Accepts the next stone when it is of the kind the walk looks for.
struct SameKind : directionRules::IDirectionRule {
  // Kinds are compared by address. The stone the walk comes from plays no part.
  bool check(GameStone*, GameStone* next, const StoneType* type) override { return next->stoneType() == type; }
};
// Skips the stone in column 2.
struct NotColumn2 : directionRules::IDirectionRule {
  // False makes the walk pass over the stone without listing it and without stopping.
  bool check(GameStone*, GameStone* next, const StoneType*) override { return next->posX() != 2; }
};

// Gives a missing stone a text of its own, so one column of expected strings covers both a place
// and no stone.
std::string where(const GameStonePtr& s) { return s ? std::to_string(s->posX()) + "," + std::to_string(s->posY()) : "none"; }

}  // namespace

TEST(GameField, IsBuiltByTheLevelInjector) {
  Level level;
  GameField& f = *level.field;
  EXPECT_TRUE(f.player);
  // One check for five flags: a failure says that one of them is set, not which.
  EXPECT_FALSE(f.active || f.unitTest || f.replay || f.fallingStart || f.bossAIMove);
  EXPECT_EQ(f.getCounter(), level.counter);

  // Each forward reaches the injected service.
  level.draw({"RG", "BY"});
  EXPECT_EQ(f.width(), 2);
  EXPECT_EQ(f.height(), 2);
  EXPECT_EQ(f.activeArea(), level.table->activeArea());
  // The fixed status of FakeLevelComplete, passed on as it is.
  EXPECT_EQ(f.isLevelEnd(), -2);
  EXPECT_TRUE(f.actionSuccess());
  EXPECT_EQ(f.generateFallStone(1, 0)->stoneType(), StoneType::RED);
  EXPECT_EQ(f.generateShuffleStone(1, 0)->stoneType(), StoneType::GREEN);
  f.setRequirements({nullptr, nullptr});
  f.startMove();
  f.endMove();
  f.resetCheckers();
  // Neither drawing nor the two generated stones leave an entry, so just the four forwarded calls
  // remain.
  EXPECT_EQ(level.journal, (Journal{"action.setRequirements 2", "action.startMove", "action.endMove", "resetCheckers"}));

  auto camera = std::make_shared<camera::CameraItem>(1, 1);
  f.setCamera(camera);
  EXPECT_EQ(f.currentCamera(), camera);
}

TEST(GameField, LevelSetUpAppliesTheRecordsThenTellsTheMechanicsInOrder) {
  Level level;
  level.field->setLevelSize(3, 2);
  level.field->setActiveSize(3, 2);
  // The second record lies in column -1, off the 3 x 2 board, and has to be skipped. The empty
  // maps name no kind, so the stone of the first record stays random_type.
  Records records{std::make_shared<vantrel::dataSourcesObjs::FieldCellDataSource>(1, 1, foundation::Value::map()),
                  std::make_shared<vantrel::dataSourcesObjs::FieldCellDataSource>(-1, 0, foundation::Value::map())};
  level.field->setLevelSource(&records);

  // The records come first, before any mechanic is told. "sand 11" and "water 11" are forced
  // updates flagged as part of the set-up.
  EXPECT_EQ(level.journal, (Journal{"decrease random_type",  // the one usable record's stone
                                    "score.setRequirements", "ink.updateInkCounter", "sand 11", "water 11",
                                    "fall.setField", "fall.buildTeleportsDirections", "chest.setLevel",
                                    "chest.updateChests", "ink.updateInkElementsCount 1", "fall.findSpawnPoint",
                                    "bossAI.update", "horn 1", "inkwell 1"}));
  EXPECT_EQ(level.pathfinder->field, level.field.get());
  EXPECT_EQ(level.table->generator(), level.generator.get());
  // Only column 1 got a record, so the playable area starts at 1 and its bound is 2, just past
  // that column, although the board is three wide.
  EXPECT_EQ(level.table->playableArea()->posX(), 1);
  EXPECT_EQ(level.table->playableArea()->boundsX(), 2);
}

TEST(GameField, StoneAccessAnswersNothingOffTheBoardAndOutsideTheActiveArea) {
  Level level;
  // 4 x 4 with a 2 x 2 active area: columns and rows 1 and 2.
  level.draw({"RGBY", "YRGB", "BY#R", "GBYR"}, 2, 2);
  GameField& f = *level.field;

  // x and y are where the lookup starts; want is the text where() gives for the neighbour in that
  // direction.
  struct Case {
    int x, y;
    const Direction* direction;
    const SelectType* type;
    std::string want;
  };
  const std::vector<Case> cases{
      {0, 0, Direction::TOP, SelectType::ALL_FIELD, "none"},      // off the table
      {1, 1, Direction::LEFT, SelectType::ALL_FIELD, "0,1"},      // outside the active area, inside the table
      {1, 1, Direction::LEFT, SelectType::ACTIVE_FIELD, "none"},  // cut to the active area
      {1, 1, Direction::RIGHT, SelectType::ACTIVE_FIELD, "2,1"},
      {2, 1, Direction::BOTTOM, SelectType::ALL_FIELD, "none"},  // a null cell
      {3, 3, Direction::BOTTOM_RIGHT, SelectType::ALL_FIELD, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::string(c.direction->name()));
    EXPECT_EQ(where(f.getStoneNear(c.x, c.y, c.direction, c.type)), c.want);
  }

  // A null cell holding a stone still has none for the board.
  f.getCell(1, 1)->isNull = true;
  // Setting the flag does not empty the cell. The stone is still there, but getStone() no longer
  // answers it.
  EXPECT_NE(f.getCell(1, 1)->getStone(), nullptr);
  EXPECT_EQ(f.getStone(1, 1), nullptr);
  // Columns run from 0 to 3, so -1 and 4 are the first ones outside on either side.
  EXPECT_EQ(f.getStone(-1, 0), nullptr);
  EXPECT_EQ(f.getStone(4, 0), nullptr);
  // The cell lookups keep null cells.
  EXPECT_EQ(f.getCellNear(1, 2, Direction::TOP, SelectType::ACTIVE_FIELD), f.getCell(1, 1));
  // The cell above (1,1) is (1,0): inside the table but above the active rows 1 and 2. The active
  // lookup therefore gives null, and the one over the whole field finds it.
  EXPECT_EQ(f.getCellNear(1, 1, Direction::TOP, SelectType::ACTIVE_FIELD), nullptr);
  EXPECT_NE(f.getCellNear(1, 1, Direction::TOP, SelectType::ALL_FIELD), nullptr);

  EXPECT_TRUE(f.checkStoneInActiveField(0, 0, SelectType::ALL_FIELD));
  EXPECT_FALSE(f.checkStoneInActiveField(0, 0, SelectType::ACTIVE_FIELD));
  // (2,2) is the last place of the active area and (3,2) the first one past it, though still on
  // the board.
  EXPECT_TRUE(f.checkStoneInActiveField(2, 2, SelectType::ACTIVE_FIELD));
  EXPECT_FALSE(f.checkStoneInActiveField(3, 2, SelectType::ACTIVE_FIELD));
}

TEST(GameField, ManualStoneUpdateTakesOverKindEffectMarkAndLevel) {
  // The board fields describe the stone already in the cell, the other fields the stone copied
  // onto it, and the want fields the board stone afterwards.
  struct Case {
    std::string name;
    const StoneEffect* boardEffect;
    int boardLevel;
    bool boardMark;
    const StoneEffect* otherEffect;
    bool otherMark;
    bool force;
    const StoneEffect* wantEffect;
    int wantLevel;
    bool wantMark;
  };
  const StoneEffect* NONE = StoneEffect::NONE;
  // No case sets a level on the other stone, so it stays at 1. That is why a board stone at level
  // 3 keeps 3 unless force is set, and drops to 1 when it is.
  const std::vector<Case> cases{
      {"effect NONE keeps the board's", StoneEffect::HORIZONTAL, 1, false, NONE, false, false, StoneEffect::HORIZONTAL, 1, false},
      {"an effect replaces it", StoneEffect::HORIZONTAL, 1, false, StoneEffect::VERTICAL, false, false, StoneEffect::VERTICAL, 1, false},
      {"a lower level keeps the higher", NONE, 3, false, NONE, false, false, NONE, 3, false},
      {"forced, the level is taken", NONE, 3, false, NONE, false, true, NONE, 1, false},
      {"a mark is taken", NONE, 1, false, NONE, true, false, NONE, 1, true},
      {"a mark is never removed", NONE, 1, true, NONE, false, false, NONE, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new level for each case, since the journal and STONE_COUNT would add up across cases.
    Level level;
    level.draw({"R"});
    GameStonePtr board = level.stone(0, 0);
    board->effect(c.boardEffect);
    board->setLevel(c.boardLevel);
    board->mark = c.boardMark;
    // Placed at (5,5), off the 1 x 1 board, so the later check for column 0 shows that the
    // position is not copied.
    GameStone other(StoneType::BLUE, 5, 5, c.otherEffect);
    other.mark = c.otherMark;
    level.journal.clear();

    GameStonePtr result = level.field->manualStoneUpdate(0, 0, other, c.force);
    EXPECT_EQ(result, board);  // same object, not the other stone
    EXPECT_EQ(board->stoneType(), StoneType::BLUE);
    EXPECT_EQ(board->effect(), c.wantEffect);
    EXPECT_EQ(board->getLevel(), c.wantLevel);
    EXPECT_EQ(board->mark, c.wantMark);
    EXPECT_EQ(board->posX(), 0);
    // The old kind is given back before the new one is taken.
    EXPECT_EQ(level.journal, (Journal{"increase red", "decrease blue"}));
    // One update counts as one stone, whether or not it was forced.
    EXPECT_EQ(level.counter->getValue(LevelCounter::STONE_COUNT), 1);
  }
}

TEST(GameField, ManualStoneUpdateOfAnEmptyPlaceChangesNothing) {
  Level level;
  level.draw({"#_"});
  GameStone other(StoneType::BLUE, 0, 0);
  // Column 0 is a null cell, column 1 a cell without a stone, and column 7 is off the board. All
  // three answer null.
  for (int x : {0, 1, 7}) EXPECT_EQ(level.field->manualStoneUpdate(x, 0, other), nullptr);
  EXPECT_TRUE(level.journal.empty());
  EXPECT_EQ(level.counter->getValue(LevelCounter::STONE_COUNT), 0);
}

TEST(GameField, StartStoneIsCopiedOntoTheBoardStone) {
  Level level;
  level.draw({"R"});
  GameStonePtr board = level.stone(0, 0);
  level.generator->startStone = std::make_shared<GameStone>(StoneType::PURPLE, 0, 0, StoneEffect::VERTICAL);
  // Asks for effect NONE while the preset stone carries VERTICAL; the board stone ends up with
  // VERTICAL, so the effect comes from the answered stone and not from the argument.
  GameStonePtr answered = level.field->generateStartStone(0, 0, StoneEffect::NONE);
  // The caller gets the generator's stone, while the cell keeps its own object and only takes over
  // the values.
  EXPECT_EQ(answered, level.generator->startStone);
  EXPECT_EQ(level.stone(0, 0), board);
  EXPECT_EQ(board->stoneType(), StoneType::PURPLE);
  EXPECT_EQ(board->effect(), StoneEffect::VERTICAL);
}

TEST(GameField, ManualStoneInsertMovesTheCountsFromTheOldStoneToTheNew) {
  for (bool increase : {true, false}) {
    SCOPED_TRACE(increase ? "generator given the old stone back" : "old stone kept from the generator");
    Level level;
    // Switches the mirror entries on, as the insert is expected to update the mirror of the new
    // stone.
    level.mirror->record = true;
    level.draw({"RG"});
    auto stone = std::make_shared<GameStone>(StoneType::BLUE, 0, 0);
    // Makes sure the counts match the drawing first; otherwise the checks after the insert would
    // prove nothing.
    ASSERT_EQ(level.count(StoneType::RED), 1);

    // The stone says it stands at (0,0) and goes into (1,0), on top of the green one.
    level.field->manualStoneInsert(1, 0, stone, increase);

    EXPECT_EQ(level.stone(1, 0), stone);
    EXPECT_EQ(stone->posX(), 1);
    EXPECT_EQ(stone->lastMove, Direction::LEFT);  // back towards where it came from
    EXPECT_EQ(level.count(StoneType::GREEN), 0);
    EXPECT_EQ(level.count(StoneType::BLUE), 1);
    EXPECT_EQ(level.counter->getValue(LevelCounter::STONE_COUNT), 1);
    Journal want{"mirror 1,0 view", "decrease blue"};
    // The old stone is given back before anything else happens, so its entry goes to the front.
    // Without the flag the generator hears only of the new stone.
    if (increase) want.insert(want.begin(), "increase green");
    EXPECT_EQ(level.journal, want);
  }
}

TEST(GameField, CombinationKindsComeFromTheGenerator) {
  Level level;
  level.draw({"RRR"});
  // The first stone is passed on its own below, so the line holds just the other two. These are
  // plain pointers, valid because the cells still own the stones.
  Combination::StoneList line{level.stone(1, 0).get(), level.stone(2, 0).get()};
  Combination combination(level.stone(0, 0).get(), Direction::RIGHT, &line, nullptr);

  // The fake offers no kind yet, so the call answers false and the three red stones stay.
  EXPECT_FALSE(level.field->tryCreateCombination(combination));
  EXPECT_EQ(level.journal, Journal{"typeForCombination force=0"});
  EXPECT_EQ(level.count(StoneType::RED), 3);

  level.journal.clear();
  level.generator->combinationType = StoneType::PURPLE;
  EXPECT_TRUE(level.field->tryCreateCombination(combination, true));
  for (int x = 0; x < 3; ++x) EXPECT_EQ(level.stone(x, 0)->stoneType(), StoneType::PURPLE);
  EXPECT_EQ(level.count(StoneType::RED), 0);
  EXPECT_EQ(level.count(StoneType::PURPLE), 3);
  Journal want{"typeForCombination force=1"};
  // The stones are changed one at a time, so the entries alternate: red back, purple taken, three
  // times over, and not three of each in a block.
  for (int i = 0; i < 3; ++i) {
    want.push_back("increase red");
    want.push_back("decrease purple");
  }
  EXPECT_EQ(level.journal, want);
}

TEST(GameField, RemoveStoneTellsBoardStonesFromStrays) {
  Level level;
  level.draw({"RGB"});
  GameStonePtr kept = level.stone(0, 0);
  GameStonePtr destroyed = level.stone(1, 0);
  // Level 0 marks a stone as destroyed. The stone named kept stays at its drawn level, so it is
  // listed in the answer but not taken off the board.
  destroyed->setLevel(0);
  // Claims the place of the blue stone without being the one in that cell, so it is left out of
  // the answer.
  auto stray = std::make_shared<GameStone>(StoneType::RED, 2, 0);
  auto duplicate = std::make_shared<GameStone>(StoneType::RED, 2, 0);
  // Also not the cell's stone, but this flag gets it into the answer all the same.
  duplicate->duplicate = true;
  duplicate->setLevel(0);
  GameStonePtr blue = level.stone(2, 0);

  // The count is shared by all boards of the program, so it is compared with its value before the
  // call and not with zero.
  const long unlinked = CompactBoard::unlinkedHolders();
  GameField::StoneList removed = level.field->removeStones({kept, destroyed, stray, duplicate});

  EXPECT_EQ(removed, (GameField::StoneList{kept, destroyed, duplicate}));
  EXPECT_EQ(level.stone(0, 0), kept);  // not destroyed yet: stays
  GameStonePtr placeholder = level.stone(1, 0);
  ASSERT_NE(placeholder, destroyed);
  EXPECT_EQ(placeholder->stoneType(), StoneType::EMPTY);
  EXPECT_TRUE(placeholder->afterRemove);
  // The placeholder links back to its cell, the removed stone to none.
  EXPECT_EQ(placeholder->standingIn(), &*level.field->getCell(1, 0));
  EXPECT_EQ(destroyed->standingIn(), nullptr);
  EXPECT_EQ(CompactBoard::unlinkedHolders(), unlinked);
  EXPECT_EQ(level.stone(2, 0), blue);  // a duplicate never writes a placeholder

  // The cell's own reference may be handed in.
  destroyed = level.stone(0, 0);
  destroyed->setLevel(0);
  // Removal overwrites the very reference passed in here, so the board has to hold on to the stone
  // itself while it works.
  EXPECT_TRUE(level.field->removeStone(level.field->getStone(0, 0)));
  EXPECT_EQ(level.stone(0, 0)->stoneType(), StoneType::EMPTY);

  // A placeholder stays in the cell until it is removed as well; only then does the cell hold
  // nothing.
  level.field->removeEmptyStone(*level.stone(1, 0));
  EXPECT_EQ(level.field->getCell(1, 0)->getStone(), nullptr);
}

TEST(GameField, LineWalk) {
  // x is the column the walk starts from, in row 0, and max the number of stones to list. The
  // starting stone is not listed: from column 0 with max 2 the answer is columns 1 and 2.
  struct Case {
    std::string name;
    std::vector<std::string> rows;
    const Direction* direction;
    int x, max;
    bool skip;
    std::string want;
  };
  const std::vector<Case> cases{
      {"stops at the maximum", {"RRRRG"}, Direction::RIGHT, 0, 2, false, "1,0 2,0"},
      {"no maximum: stops at the first refused stone", {"RRRRG"}, Direction::RIGHT, 0, 0, false, "1,0 2,0 3,0"},
      {"a negative maximum never stops it", {"RRRRG"}, Direction::RIGHT, 0, -1, false, "1,0 2,0 3,0"},
      {"stops at a cell without a stone", {"RR_RR"}, Direction::RIGHT, 0, 0, false, "1,0"},
      {"walks left", {"GRRRR"}, Direction::LEFT, 4, 0, false, "3,0 2,0 1,0"},
      {"first step off the board", {"RRRRR"}, Direction::RIGHT, 4, 0, false, ""},
      {"a skipped stone does not end the walk", {"RRRRG"}, Direction::RIGHT, 0, 0, true, "1,0 3,0"},
      {"no direction walks nowhere", {"RRRRG"}, Direction::EMPTY, 0, 0, false, ""},
  };
  // Neither rule keeps any state, so all cases share them.
  SameKind same;
  NotColumn2 skip;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level level;
    // Just the first row is drawn; each case has only one.
    level.draw({c.rows[0]});
    GameField::StoneList list =
        level.field->selectStonesByDirection(c.direction, StoneType::RED, c.x, 0, c.max, &same, c.skip ? &skip : nullptr);
    EXPECT_EQ(fixture::positions(list), c.want);
  }
}

TEST(GameField, LineWalkStandsInForDelayedStonesAndPassesNullCells) {
  Level level;
  level.draw({"RRRRRG"});
  GameStonePtr bomb = level.stone(2, 0);
  bomb->effect(StoneEffect::BOMB);
  bomb->setLevel(1);  // about to explode
  // Guards the premise: if the bomb were not about to explode, the walk would list the bomb itself
  // and the checks below would mean nothing.
  ASSERT_TRUE(bomb->isDelayedExplosion());
  level.field->getCell(3, 0)->isNull = true;  // its stone is accepted but not listed
  SameKind same;

  GameField::StoneList list = level.field->selectStonesByDirection(Direction::RIGHT, StoneType::RED, 0, 0, 0, &same);

  EXPECT_EQ(fixture::positions(list), "1,0 2,0 4,0");
  EXPECT_NE(list[1], bomb);
  EXPECT_EQ(list[1]->stoneType(), StoneType::EMPTY);
  // Entries already in the list count towards the maximum.
  GameField::StoneList given{bomb};
  // With one entry already there and a maximum of 2, the walk adds one stone and stops.
  level.field->selectStonesByDirection(Direction::RIGHT, StoneType::RED, 0, 0, 2, &same, nullptr, given);
  EXPECT_EQ(given.size(), 2u);
}

// A blast gathers many rays in one kept list: the first stone gives it room
// for a whole board, later rays take none, and a ray that lists nothing
// gives an empty list no block at all.
TEST(GameField, LineWalkGivesAGatheringListAWholeBoardsRoomOnce) {
  Level level;
  level.draw({"RRRRRRRRG", "GGGGGGGGG"});
  SameKind same;
  GameField::StoneList list;
  // Looks for green along a red row, so the first stone is refused and nothing is listed.
  level.field->selectStonesByDirection(Direction::RIGHT, StoneType::GREEN, 0, 0, 0, &same, nullptr, list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.capacity(), 0u);

  level.field->selectStonesByDirection(Direction::RIGHT, StoneType::RED, 0, 0, 0, &same, nullptr, list);
  ASSERT_EQ(list.size(), 7u);
  ASSERT_GE(list.capacity(), 81u);
  // A vector that grows moves its storage, so an unchanged address at the end proves that no later
  // walk took a new block.
  const GameStonePtr* room = list.data();
  for (int i = 0; i < 9; ++i)
    level.field->selectStonesByDirection(Direction::RIGHT, StoneType::GREEN, 0, 1, 0, &same, nullptr, list);
  // The red walk gives columns 1 to 7, seven stones; each of the nine green walks gives columns 1
  // to 8. That makes 7 + 72 = 79, which fits into the 81 checked above.
  EXPECT_EQ(list.size(), 7u + 9 * 8u);
  EXPECT_EQ(list.data(), room);
}

TEST(GameField, CatsHandClearsBlockersOfNamedTargets) {
  // want is the answer expected of removeBarrier(), and wantKind the kind the stone has
  // afterwards.
  struct Case {
    std::string name;
    char drawn;
    int net;
    int ice;
    bool want;
    const StoneType* wantKind;
  };
  const std::vector<Case> cases{
      {"a chest the level does not name", 'C', 0, 0, false, StoneType::CHEST},
      {"a plain stone the level does not name", 'R', 0, 0, false, StoneType::RED},
      {"a net-covered stone keeps its kind", 'R', 1, 0, true, StoneType::RED},
      {"a stone on ice", 'B', 0, 2, true, StoneType::BLUE},
      {"a blocker becomes a shuffle stone", 'L', 0, 0, true, StoneType::GREEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level level;
    // A source made from empty data names no targets, so the plain stone and the chest are
    // refused.
    level.field->levelSource = std::make_shared<LevelSource>(vantrel::DataSources());
    level.draw({std::string(1, c.drawn)});
    GameStonePtr stone = level.stone(0, 0);
    GameCell* cell = level.field->getCell(0, 0);
    stone->netLevel = c.net;
    stone->mark = c.net > 0;
    cell->iceLevel = c.ice;
    // Ice, clinch and ink take the same number, so the ice case checks that all three are cleared
    // together.
    cell->clinchId = c.ice;
    cell->inkLevel = c.ice;

    EXPECT_EQ(level.field->removeBarrier(*stone), c.want);
    // A snapshot is stashed exactly when something was cleared, so a refused stone leaves no trace
    // on its cell.
    EXPECT_EQ(cell->isSnapshotStashExist("cathand"), c.want);
    EXPECT_EQ(stone->stoneType(), c.wantKind);
    if (c.want) {
      // None of the four goes below zero here, so a sum of 0 means that each one is 0.
      EXPECT_EQ(stone->netLevel + cell->iceLevel + cell->clinchId + cell->inkLevel, 0);
      EXPECT_FALSE(stone->mark);
      EXPECT_EQ(stone->effect(), StoneEffect::NONE);
    }
  }

  Level level;
  level.draw({"R"});
  // Column 3 does not exist on this 1 x 1 board. Off the board even a LOCK is refused, and no
  // level source is needed for that.
  GameStone off(StoneType::LOCK, 3, 0);
  EXPECT_FALSE(level.field->removeBarrier(off));
}

TEST(GameField, RemoveBarriersWalksTheWholeBoard) {
  Level level;
  level.field->levelSource = std::make_shared<LevelSource>(vantrel::DataSources());
  level.draw({"LRL", "RLR"}, 1, 1);  // the active area does not limit it
  // Two layers of net have to go in a single call.
  level.stone(1, 0)->netLevel = 2;
  level.field->removeBarriers();
  EXPECT_EQ(level.stone(1, 0)->netLevel, 0);
  // These are the three places drawn with L. They turn green because that is the shuffle kind of
  // the fake generator.
  for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {1, 1}}) EXPECT_EQ(level.stone(x, y)->stoneType(), StoneType::GREEN);
  // A plain red stone with nothing to clear, so no snapshot is stashed for it.
  EXPECT_FALSE(level.field->getCell(0, 1)->isSnapshotStashExist("cathand"));
}

TEST(GameField, FindCombinationsAsksForBonusPairsFirst) {
  struct Case {
    std::string name;
    bool findSuper;
    int stones;
    int pairs;
    Journal want;
  };
  // Two stones with no pair give an empty list, three stones give null. Both have to lead on to
  // the ordinary search.
  const std::vector<Case> cases{
      {"without findSuper the pairs are not asked", false, 2, 1, {"findAll 2 filter"}},
      {"a pair answers", true, 2, 1, {"findSuperCombinations"}},
      {"no pair: matches", true, 2, 0, {"findSuperCombinations", "findAll 2 filter"}},
      {"not two stones: matches", true, 3, 1, {"findSuperCombinations", "findAll 3 filter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level level;
    level.draw({"RGB"});
    level.bonusProcessor->pairs = c.pairs;
    GameField::StoneList stones;
    for (int x = 0; x < c.stones; ++x) stones.push_back(level.stone(x, 0));
    GameField::CombinationList found = level.field->findCombinations(stones, c.findSuper);
    // One combination comes back in each case, whoever found it, so the journal is what tells the
    // cases apart.
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(level.journal, c.want);
  }
  Level level;
  level.draw({"RG"});
  level.field->findCombinations({level.stone(0, 0)}, false, false);
  // The third argument turns the filter off; left out, as in the cases above, it is on.
  EXPECT_EQ(level.journal, Journal{"findAll 1 nofilter"});
}

TEST(GameField, UpdateMechanicsGoesToTheStonesMechanic) {
  struct Case {
    const StoneType* type;
    int sand;
    Journal want;
  };
  // The flower and the inkwell have sand too, yet only their own mechanic is told, so the kind is
  // looked at before the sand. A red stone without sand tells no one.
  const std::vector<Case> cases{
      {StoneType::FLOWER, 1, {"flower 1"}},
      {StoneType::INKWELL, 1, {"inkwell 1"}},
      {StoneType::RED, 1, {"sand 10"}},
      {StoneType::RED, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type->name()));
    Level level;
    // This stone stands on no board; the choice depends only on its kind and its sand level.
    GameStone stone(c.type, 0, 0);
    stone.sandLevel = c.sand;
    level.field->updateMechanics(stone, true);
    EXPECT_EQ(level.journal, c.want);
  }
}

TEST(GameField, CellsAroundAStoneStayInTheActiveArea) {
  Level level;
  level.draw({"RGB", "G#R", "BRG"});
  GameField::CellList around;
  // The stone is in the top row, so there is no cell above it and three neighbours are left.
  level.field->selectCellsAround(*level.stone(1, 0), around);
  EXPECT_EQ(fixture::positions(around), "1,1 0,0 2,0");  // the null cell below counts

  // The centre of the 3 x 3 board is (1,1). The cells left and right of the stone lie in row 0,
  // now outside the active area, and drop out.
  level.field->setActiveSize(1, 1);  // only the centre
  around.clear();
  level.field->selectCellsAround(*level.stone(1, 0), around);
  EXPECT_EQ(fixture::positions(around), "1,1");
}

TEST(GameField, ScoresAndMarks) {
  Level level;
  level.draw({"R"});
  level.field->addBonusScore(40);
  level.field->addBonusScore(2);
  // Bonus scores add up in the level counter: 40 + 2 = 42.
  EXPECT_EQ(level.counter->getValue(LevelCounter::SCORES), 42);
  level.field->addMarkCounter();
  level.field->addMarkCounter();
  EXPECT_EQ(level.counter->getValue(LevelCounter::MARK), 2);

  std::shared_ptr<Explosion> explosion = level.field->addMarkScore(level.stone(0, 0));
  // The explosion given to the score service is the one handed back to the caller, not a copy.
  EXPECT_EQ(explosion, level.score->lastExplosion);
  EXPECT_EQ(explosion->stone(), level.stone(0, 0));
  EXPECT_EQ(explosion->effect(), ExplosionEffect::MARK);
  EXPECT_EQ(explosion->spawnStone(), nullptr);
  // The mark is scored with the regular flag off and the scores are brought into line afterwards.
  // The bonus scores and mark counts above left no entry.
  EXPECT_EQ(level.journal, (Journal{"score.addScoreForStone regular=0", "score.sinhroniseScores"}));
}

TEST(GameField, SwapsExchangeStonesAndUpdateMirrors) {
  Level level;
  level.draw({"RG"});
  level.mirror->record = true;
  GameStonePtr red = level.stone(0, 0);
  GameStonePtr green = level.stone(1, 0);

  // The cells' own references, which the swap overwrites.
  level.field->swap(level.field->getStone(0, 0), level.field->getStone(1, 0));
  EXPECT_EQ(level.stone(0, 0), green);
  EXPECT_EQ(level.stone(1, 0), red);
  EXPECT_EQ(red->posX(), 1);
  // Red went from column 0 to column 1, a move to the right, but lastMove points back to where it
  // came from.
  EXPECT_EQ(red->lastMove, Direction::LEFT);
  // Both entries show the new places, the first stone passed coming first.
  EXPECT_EQ(level.journal, (Journal{"mirror 1,0 view", "mirror 0,0 view"}));

  level.journal.clear();
  // Changes only the places the stones hold of themselves. Red says column 0 again while the cell
  // there still holds green, so the two disagree afterwards.
  level.field->swapPositions(*red, *green);
  EXPECT_EQ(red->posX(), 0);
  EXPECT_EQ(green->posX(), 1);
  EXPECT_EQ(level.stone(0, 0), green);  // the cells are not touched
  EXPECT_EQ(level.journal, (Journal{"mirror 0,0 view", "mirror 1,0 view"}));
}

TEST(GameField, DisposeRefillsTheTableAndDisposesTheGenerator) {
  Level level;
  level.draw({"RG", "#B"});
  // Holding the old cell keeps its address in use, so a new cell cannot get the same one and the
  // comparison below can be relied on.
  GameCellPtr before = level.table->cells()->getItem(0, 1);
  level.field->dispose();
  EXPECT_NE(level.field->getCell(0, 1), before.get());
  // All four places hold a RANDOM stone, also (0,1), which was drawn as a null cell; the table
  // keeps its size.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(level.stone(x, y)->stoneType(), StoneType::RANDOM);
  EXPECT_EQ(level.journal, Journal{"generator.dispose"});
}

TEST(GameField, PushIfNeedTakesOnlyRegularStones) {
  Level level;
  level.draw({"RL."});
  GameField::StoneList list;
  // Of the three drawn places only the red stone in column 0 is taken.
  for (int x = 0; x < 3; ++x) level.field->pushIfNeed(list, level.stone(x, 0));
  // A null stone is allowed and adds nothing.
  level.field->pushIfNeed(list, nullptr);
  EXPECT_EQ(fixture::positions(list), "0,0");
}
