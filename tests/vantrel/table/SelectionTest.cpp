/*
 * Checks how FieldTable picks stones and cells: a column pick per record, the ranked pick over a
 * list of selectors, filtering by a rule, and the look for landed stones. In the ranked pick a
 * selector's index in the list becomes the antiPriority of what it finds, and a common rule can
 * still reject a candidate. Whether the count asked for is reached decides if the result stays in
 * the order found or is shuffled with the table's generator and sorted. Several tests run a
 * shortcut beside the plain walk or plain check and demand equal results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <string_view>

#include "foundation/errors/ArgumentError.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/LandingFlag.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/AMBER.h"
#include "vantrel/game/selector/BONUS_NO_SWIPE.h"
#include "vantrel/game/selector/CHEST_STONE.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/CLIMB_STONE.h"
#include "vantrel/game/selector/COLORS_FOR_SQUARE.h"
#include "vantrel/game/selector/ENERGY_STONES.h"
#include "vantrel/game/selector/FISH.h"
#include "vantrel/game/selector/GEM_COLLECT.h"
#include "vantrel/game/selector/GLASS.h"
#include "vantrel/game/selector/IColumnSelector.h"
#include "vantrel/game/selector/INK_ELEMENT_STONES.h"
#include "vantrel/game/selector/MARK.h"
#include "vantrel/game/selector/NET.h"
#include "vantrel/game/selector/NO_COLORS_FOR_SQUARE.h"
#include "vantrel/game/selector/PLATE.h"
#include "vantrel/game/selector/PLATFORM_TRIGGER_STONES.h"
#include "vantrel/game/selector/SAND.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using fixture::positions;
using vantrel::game::FieldTable;
using vantrel::game::GameCell;
using vantrel::game::GameStone;
using vantrel::game::GameStonePtr;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::game::generators::RandomGenerator;
using vantrel::game::selector::SelectType;
using vantrel::game::stonesComponents::ColumnData;

// Accepts cells of a column record, at most `maximum` per record.
class ColumnCells : public vantrel::game::selector::IColumnSelector {
 public:
  explicit ColumnCells(int maximum) : _maximum(maximum) {}
  // Accepts only when no stone is passed: a column selector is asked about the cell alone, so a
  // call that handed over a stone would pick nothing and fail the tests.
  bool check(GameCell* cell, GameStone* stone) override { return stone == nullptr && cell && cell->columnData; }
  int getMaximum() override { return _maximum; }

 private:
  int _maximum;
};

// Types are compared by pointer, as the StoneType constants are shared objects. The stone must not
// be null.
fixture::StoneSelector ofType(const StoneType* type) {
  return fixture::StoneSelector([type](GameCell*, GameStone* s) { return s->stoneType() == type; });
}

std::shared_ptr<RandomGenerator> seeded(int seed) {
  auto random = std::make_shared<RandomGenerator>();
  random->initSeed(seed);
  return random;
}

// "x,y:priority" of each entry.
std::string ranked(const FieldTable::StoneList& list) {
  std::string out;
  for (const auto& s : list) {
    if (!out.empty()) out += ' ';
    out += std::to_string(s->posX()) + "," + std::to_string(s->posY()) + ":" + std::to_string(s->antiPriority);
  }
  return out;
}

TEST(SelectColumn, FirstCellsOfEachColumnRecordInWalkOrder) {
  auto table = fixture::board({
      "RRRR",
      "RRRR",
      "RRRR",
  });
  auto left = std::make_shared<ColumnData>();
  auto right = std::make_shared<ColumnData>();
  // Assigned in an order unlike the walk. Columns, then rows, meet the left record at 1,1, 1,2 and
  // 2,0 and the right one at 3,0, 3,1 and 3,2, so a maximum of 1 gives 1,1 and 3,0.
  for (auto [x, y] : {std::pair{2, 0}, {1, 1}, {1, 2}}) table->getCell(x, y)->columnData = left;
  for (auto [x, y] : {std::pair{3, 2}, {3, 0}, {3, 1}}) table->getCell(x, y)->columnData = right;

  ColumnCells one(1);
  FieldTable::CellList cells;
  EXPECT_EQ(positions(table->selectColumn(&one, SelectType::ALL_FIELD, nullptr, cells)), "1,1 3,0");

  // The maximum counts per record: 2 gives four cells, two from each.
  ColumnCells two(2);
  cells.clear();
  EXPECT_EQ(positions(table->selectColumn(&two, SelectType::ALL_FIELD, nullptr, cells)), "1,1 1,2 3,0 3,1");

  // A maximum of 0 means no limit, so all six cells come back.
  ColumnCells unlimited(0);
  cells.clear();
  EXPECT_EQ(positions(table->selectColumn(&unlimited, SelectType::ALL_FIELD, nullptr, cells)),
            "1,1 1,2 2,0 3,0 3,1 3,2");

  EXPECT_THROW(table->selectColumn(nullptr, SelectType::ALL_FIELD, nullptr, cells), foundation::errors::ArgumentError);
}

// Reds stand at 0,0, 1,1 and 2,2, greens at 0,1, 1,0 and 1,2, blues at 2,0 and 0,2, and 2,1 is the
// empty place. The expected strings rest on this layout.
class PrioritySelector : public ::testing::Test {
 protected:
  void SetUp() override { table->random(seeded(11)); }

  std::shared_ptr<FieldTable> table = fixture::board({
      "RGB",
      "GR.",
      "BGR",
  });
  fixture::StoneSelector reds = ofType(StoneType::RED);
  fixture::StoneSelector greens = ofType(StoneType::GREEN);
  fixture::StoneSelector any{[](GameCell*, GameStone*) { return true; }};
};

TEST_F(PrioritySelector, RunsOutUnsortedInTheOrderFound) {
  // Six stones match and ten are wanted, so the count is not reached and the list is neither
  // shuffled nor sorted. Entries come selector by selector, and within one selector by column,
  // then row.
  FieldTable::StoneList result = table->prioritySelector({&reds, &greens}, &any, 10);
  EXPECT_EQ(ranked(result), "0,0:0 1,1:0 2,2:0 0,1:1 1,0:1 1,2:1");
  EXPECT_EQ(table->priorityCells().size(), 6u);
}

TEST_F(PrioritySelector, StopsAtTheFirstSelectorThatFillsTheCount) {
  // Three reds cover a count of 2, so the list is cut to two of them and the greens are not asked
  // for. Which two depends on the shuffle, so only their type is checked.
  FieldTable::StoneList result = table->prioritySelector({&reds, &greens}, &any, 2);
  ASSERT_EQ(result.size(), 2u);
  for (const auto& s : result) EXPECT_EQ(s->stoneType(), StoneType::RED);
  EXPECT_EQ(greens.calls, 0);

  // Filled by the second: its priority-0 entries come first after the sort.
  result = table->prioritySelector({&reds, &greens}, &any, 4);
  ASSERT_EQ(result.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(result[static_cast<std::size_t>(i)]->antiPriority, 0);
  EXPECT_EQ(result[3]->antiPriority, 1);
  EXPECT_EQ(result[3]->stoneType(), StoneType::GREEN);

  // Here 0 asks for nothing; it does not mean "no limit" as it does for a selector's maximum.
  EXPECT_TRUE(table->prioritySelector({&reds}, &any, 0).empty());
}

TEST_F(PrioritySelector, RandomOrderFollowsTheTablesGenerator) {
  // Six is exactly the number of matches: the count is reached, so the list is shuffled, yet
  // nothing is cut. A difference between seeds is therefore one of order alone.
  auto pick = [this](int seed) {
    table->random(seeded(seed));
    return ranked(table->prioritySelector({&reds, &greens}, &any, 6));
  };
  EXPECT_EQ(pick(5), pick(5));
  std::set<std::string> orders;
  for (int seed = 1; seed <= 8; ++seed) orders.insert(pick(seed));
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(PrioritySelector, AnEntryIsAskedAsAStoneSelectorWhereverThatPartLies) {
  // Listed through its cell selector part, it is a stone selector all the
  // same, that part lying further on; the second round knows the class.
  struct Both : fixture::CellSelector, fixture::StoneSelector {
    Both()
        : fixture::CellSelector([](GameCell*) { return true; }),
          fixture::StoneSelector([](GameCell*, GameStone* s) { return s->stoneType() == StoneType::GREEN; }) {}
  } greensToo;
  // The cast picks the base part the list entry points to. Taken as a cell selector it would
  // accept every cell, while the expected result holds only the greens.
  vantrel::game::selector::ICellStoneSelector* listed =
      static_cast<vantrel::game::selector::cells::ICellSelector*>(&greensToo);
  ColumnCells column(0);
  // Gives the column selector the one cell it can accept. It appears as 2,1:1 although that place
  // is empty, since the record on the cell is what counts.
  table->getCell(2, 1)->columnData = std::make_shared<ColumnData>();
  for (int round = 0; round < 2; ++round) {
    // Counts the checks of the stone part. It is reset so that the second round has to ask again.
    greensToo.calls = 0;
    EXPECT_EQ(ranked(table->prioritySelector({listed, &column}, &any, 20)), "0,1:0 1,0:0 1,2:0 2,1:1") << round;
    EXPECT_GT(greensToo.calls, 0) << round;
  }
}

TEST_F(PrioritySelector, CellsBecomeSquareStandInsAndEachCellIsTakenOnce) {
  fixture::CellSelector everyCell([](GameCell* cell) { return !cell->isNull; });
  table->getCell(2, 0)->destroyFromSquare = true;
  // 2,0 is left out by the mark on its cell, 0,2 because its stone is in this set. With the three
  // red cells taken, 0,1, 1,0, 1,2 and the empty 2,1 remain for the cell selector.
  FieldTable::StoneSet skip{table->getStone(0, 2).get()};
  FieldTable::StoneList result = table->prioritySelector({&reds, &everyCell}, &any, 20, &skip);
  // Reds first; then every cell not yet taken, not skipped and not marked.
  EXPECT_EQ(ranked(result), "0,0:0 1,1:0 2,2:0 0,1:1 1,0:1 1,2:1 2,1:1");
  // The first entry after the three reds, made for cell 0,1. A green stone stands there, but a
  // cell pick yields a new stone that names the place, not the board's own.
  const GameStonePtr& standIn = result[3];
  EXPECT_EQ(standIn->getStoneType(), StoneType::RANDOM);
  EXPECT_EQ(standIn->effect(), StoneEffect::SQUARE);
  EXPECT_EQ(standIn->level(), 1);
  EXPECT_NE(standIn, table->getStone(0, 1));
}

TEST_F(PrioritySelector, ACutMixOfStonesAndStandInsKeepsItsDrawsAndOrder) {
  // Entries already in the list take part in the shuffle; the orders are the
  // ones the level's generator gave these seeds before.
  fixture::CellSelector everyCell([](GameCell* cell) { return !cell->isNull; });
  struct Case {
    int seed;
    const char* order;
    // The generator's next draw after the pick. It pins how many draws the pick used up, which the
    // order alone would not show.
    int nextDraw;
  };
  for (const auto& [seed, expected, nextDraw] : {Case{1, "1,1:0 0,1:0 2,2:0 0,0:0 0,2:1", 493},
                                                 Case{2, "2,2:0 1,1:0 0,1:0 0,0:0 0,2:1", 852},
                                                 Case{3, "1,1:0 0,1:0 2,2:0 0,0:0 0,1:1", 170}}) {
    table->random(seeded(seed));
    FieldTable::StoneList result{table->getStone(0, 1)};
    table->prioritySelector({&reds, &everyCell, &greens}, &any, 5, nullptr, result);
    EXPECT_EQ(ranked(result), expected) << seed;
    EXPECT_EQ(table->random()->nextInt(1000), nextDraw) << seed;
    for (const auto& entry : result) {
      if (entry->antiPriority != 1 || entry == table->getStone(entry->posX(), entry->posY())) continue;
      EXPECT_EQ(entry->effect(), StoneEffect::SQUARE);
      EXPECT_EQ(entry->level(), 1);
    }
  }
  EXPECT_EQ(greens.calls, 0);
}

TEST_F(PrioritySelector, StoneEntriesSkipPlaceholdersDestroyedAndSkippedStones) {
  fixture::StoneSelector everyStone([](GameCell*, GameStone*) { return true; });
  // The mark works from either side: on the stone at 0,0 and on the cell at 1,0. With 2,2 skipped
  // and 2,1 empty, five places remain.
  table->getStone(0, 0)->destroyFromSquare = true;
  table->getCell(1, 0)->destroyFromSquare = true;
  FieldTable::StoneSet skip{table->getStone(2, 2).get()};
  EXPECT_EQ(ranked(table->prioritySelector({&everyStone}, &any, 20, &skip)), "0,1:0 0,2:0 1,1:0 1,2:0 2,0:0");

  // An empty placeholder counts only where the cell itself blocks (ice).
  table->getCell(2, 1)->iceLevel = 1;
  EXPECT_EQ(ranked(table->prioritySelector({&everyStone}, &any, 20, &skip)), "0,1:0 0,2:0 1,1:0 1,2:0 2,0:0 2,1:0");
}

TEST_F(PrioritySelector, CommonRuleFiltersAndIsRequired) {
  fixture::StoneSelector notRed([](GameCell*, GameStone* s) { return s && s->stoneType() != StoneType::RED; });
  fixture::CellSelector everyCell([](GameCell*) { return true; });
  // The first selector finds three reds and the rule rejects them all. The rest still get priority
  // 1, as it is the selector's index and not a rank among the results. The rule applies to cell
  // picks too, so no red cell gets in.
  EXPECT_EQ(ranked(table->prioritySelector({&reds, &everyCell}, &notRed, 20)),
            "0,1:1 0,2:1 1,0:1 1,2:1 2,0:1 2,1:1");
  // A missing rule is an error; it does not mean that everything passes.
  EXPECT_THROW(table->prioritySelector({&reds}, nullptr, 20), foundation::errors::ArgumentError);
}

TEST_F(PrioritySelector, KeepsToTheActiveArea) {
  table->setActiveSize(1, 3);  // column 1 only
  EXPECT_EQ(ranked(table->prioritySelector({&reds, &greens}, &any, 20)), "1,1:0 1,0:1 1,2:1");
}

TEST_F(PrioritySelector, SelectorsForAKindOrLayerPickWhatTheirCheckPicks) {
  // A selector may end early on a board without what it looks for: it must
  // still select just what the same check selects without that shortcut.
  namespace sel = vantrel::game::selector;
  using Stone = std::function<void(FieldTable&)>;
  const auto kind = [](const StoneType* type, const StoneEffect* effect = nullptr) {
    return Stone([type, effect](FieldTable& t) { t.putStone(1, 0, std::make_shared<GameStone>(type, 1, 0, effect)); });
  };
  // Writes a level straight into the stone at 1,0 through a pointer to member. No stone is put, so
  // the pick has to notice a change made on a stone the board already holds.
  const auto layer = [](auto GameStone::*level) {
    return Stone([level](FieldTable& t) { t.getStone(1, 0).get()->*level = 1; });
  };
  struct Case {
    const char* name;
    std::shared_ptr<sel::IStoneSelector> selector;
    Stone put;
  };
  const Case cases[] = {
      {"plate", std::make_shared<sel::PLATE>(), kind(StoneType::PLATE)},
      {"glass", std::make_shared<sel::GLASS>(), kind(StoneType::GLASS)},
      {"chest", std::make_shared<sel::CHEST_STONE>(), kind(StoneType::CHEST)},
      {"fish", std::make_shared<sel::FISH>(), kind(StoneType::FISH)},
      {"empty net", std::make_shared<sel::NET>(), kind(StoneType::EMPTY_NET)},
      {"energy", std::make_shared<sel::ENERGY_STONES>(), kind(StoneType::GREEN, StoneEffect::ENERGY)},
      {"climb", std::make_shared<sel::CLIMB_STONE>(), kind(StoneType::GREEN, StoneEffect::CLIMB)},
      {"net", std::make_shared<sel::NET>(), layer(&GameStone::netLevel)},
      {"amber", std::make_shared<sel::AMBER>(), layer(&GameStone::amberLevel)},
      {"sand", std::make_shared<sel::SAND>(), layer(&GameStone::sandLevel)},
      {"ink element", std::make_shared<sel::INK_ELEMENT_STONES>(), layer(&GameStone::inkElementLevel)},
      {"mark", std::make_shared<sel::MARK>(), [](FieldTable& t) { t.getStone(1, 0)->mark = true; }},
      {"bonus", std::make_shared<sel::BONUS_NO_SWIPE>(true), kind(StoneType::GREEN, StoneEffect::VERTICAL)},
      {"platform trigger", std::make_shared<sel::PLATFORM_TRIGGER_STONES>(),
       [](FieldTable& t) {
         auto trigger = std::make_shared<vantrel::game::stonesComponents::PlatformTriggerData>();
         trigger->stoneTypes.push_back(std::make_shared<vantrel::game::data::StoneTypeCount>());
         t.getStone(1, 0)->platformTrigger = trigger;
       }},
  };
  for (const Case& c : cases) {
    // A new board for each case, so that a change made for one selector is not there for the next.
    auto board = fixture::board({"RGB", "GR.", "BGR"});
    ASSERT_NE(c.selector->neededTraits(), 0u) << c.name;
    sel::IStoneSelector* own = c.selector.get();
    // Forwards the check but not the needed traits, so this pick serves as the yardstick without
    // the shortcut.
    fixture::StoneSelector plain([own](GameCell* cell, GameStone* stone) { return own->check(cell, stone); });
    // The look before the change matters: the answer that nothing is there must not be kept once
    // c.put has run. A count of 20 cannot be reached on nine cells, so no shuffle disturbs the
    // comparison.
    EXPECT_TRUE(board->prioritySelector({own}, &any, 20).empty()) << c.name;
    c.put(*board);
    const std::string picked = ranked(board->prioritySelector({own}, &any, 20));
    EXPECT_EQ(picked, ranked(board->prioritySelector({&plain}, &any, 20))) << c.name;
    // Without this, two empty results would pass as equal.
    EXPECT_NE(picked, "") << c.name;
  }
}

TEST_F(PrioritySelector, GoalStonesAreAskedOnlyWhereAKindWithAnOpenGoalStands) {
  // The goal stones' selector names the kinds on the board with an open
  // goal: what it picks is what its check picks over every place.
  struct Goals : vantrel::game::selector::IStoneGoalCheckers {
    // std::less<> lets count() look up a string_view without building a string.
    std::set<std::string, std::less<>> open;
    bool stoneActive(std::string_view kind) override { return open.count(kind) != 0; }
  };
  // No open goal, one kind on the board, one kind the board lacks, and two kinds at once. Yellow
  // is open but absent, so it must give nothing, just like the empty set.
  const std::set<std::string, std::less<>> tables[] = {
      {}, {std::string(StoneType::GREEN->name())}, {std::string(StoneType::YELLOW->name())},
      {std::string(StoneType::RED->name()), std::string(StoneType::BLUE->name())}};
  for (const auto& open : tables) {
    Goals goals;
    goals.open = open;
    vantrel::game::selector::GEM_COLLECT gems(&goals, nullptr);
    // A second object for the plain check, so that nothing the first one may keep from its pick
    // can reach the yardstick.
    vantrel::game::selector::GEM_COLLECT asked(&goals, nullptr);
    fixture::StoneSelector plain([&asked](GameCell* cell, GameStone* stone) { return asked.check(cell, stone); });
    table->random(seeded(3));
    const std::string picked = ranked(table->prioritySelector({&gems}, &any, 20));
    table->random(seeded(3));
    EXPECT_EQ(picked, ranked(table->prioritySelector({&plain}, &any, 20))) << open.size();
    EXPECT_EQ(picked.empty(), open.empty() || open.count(StoneType::YELLOW->name()) != 0) << open.size();
  }
}

TEST_F(PrioritySelector, AStoneOnItsWayIsFilteredAndMarkedAtThePlaceItNames) {
  // The red at 0,0 names 1,1: the rule reads that cell's stone, the mark
  // goes on that cell, so the red standing there is not taken again; the
  // maximum counts what the selector accepted, kept or not.
  fixture::StoneSelector everyStone([](GameCell*, GameStone*) { return true; });
  fixture::StoneSelector firstFour([](GameCell*, GameStone*) { return true; }, 4);
  fixture::StoneSelector notBlue([](GameCell*, GameStone* s) { return s && s->stoneType() != StoneType::BLUE; });
  // Changes the place the stone names while it still sits in cell 0,0. The walk therefore meets it
  // first and it is listed as 1,1.
  table->getStone(0, 0)->setPosition(1, 1);
  // Eight stones give seven entries, since the red in cell 1,1 is passed over when the walk
  // reaches it.
  EXPECT_EQ(ranked(table->prioritySelector({&everyStone}, &any, 20)), "1,1:0 0,1:0 0,2:0 1,0:0 1,2:0 2,0:0 2,2:0");
  // 0,2 and 2,0 are blue: the first four accepted are 0,0, 0,1, 0,2 and 1,0.
  EXPECT_EQ(ranked(table->prioritySelector({&firstFour}, &notBlue, 20)), "1,1:0 0,1:0 1,0:0");
}

TEST_F(PrioritySelector, ColourCellSelectorsPickWhatTheirCheckPicks) {
  // They are asked only at cells of the colour they take: what they pick is
  // what their check picks over every cell, in either order.
  namespace sel = vantrel::game::selector;
  using vantrel::game::CellColor;
  auto board = fixture::board({"RGB", "GR.", "BGR"});
  board->getCell(0, 0)->cellColor = CellColor::LIGHT;
  board->getCell(1, 0)->cellColor = CellColor::DARKNESS;
  board->getCell(2, 2)->cellColor = CellColor::DARKNESS;
  board->getCell(0, 2)->mirror = true;
  // Six cells have no colour set. The mirror at 0,2 and the empty place 2,1 do not qualify, which
  // leaves 0,1, 1,1, 1,2 and 2,0.
  sel::NO_COLORS_FOR_SQUARE none;
  sel::COLORS_FOR_SQUARE ofDark(true);
  sel::COLORS_FOR_SQUARE ofLight(false);
  // The second argument rules out the very colour the first one asks for, so nothing can be
  // picked.
  sel::COLORS_FOR_SQUARE notDark(true, CellColor::DARKNESS);
  // The wrapper forwards check alone, so the pick cannot learn which colour is wanted. It holds a
  // reference, so the wrapped selector must outlive it.
  const auto plain = [](sel::cells::ICellSelector& own) {
    return fixture::CellSelector([&own](GameCell* cell) { return own.check(cell); });
  };
  fixture::CellSelector plainNone = plain(none);
  fixture::CellSelector plainDark = plain(ofDark);
  fixture::CellSelector plainLight = plain(ofLight);
  fixture::CellSelector plainNotDark = plain(notDark);
  struct Case {
    std::vector<sel::ICellStoneSelector*> own;
    std::vector<sel::ICellStoneSelector*> plain;
    const char* picked;
  };
  // In the last two cases the selector listed first gets priority 0 wherever its cells lie: 1,0
  // and 2,2 come before 0,1 in one, and 0,0 comes last in the other.
  const Case cases[] = {
      {{&none}, {&plainNone}, "0,1:0 1,1:0 1,2:0 2,0:0"},
      {{&ofDark}, {&plainDark}, "1,0:0 2,2:0"},
      {{&ofLight}, {&plainLight}, "0,0:0"},
      {{&notDark}, {&plainNotDark}, ""},
      {{&ofDark, &none}, {&plainDark, &plainNone}, "1,0:0 2,2:0 0,1:1 1,1:1 1,2:1 2,0:1"},
      {{&none, &ofLight}, {&plainNone, &plainLight}, "0,1:0 1,1:0 1,2:0 2,0:0 0,0:1"},
  };
  for (const Case& c : cases) {
    std::string picked = ranked(board->prioritySelector(c.own, &any, 20));
    EXPECT_EQ(picked, ranked(board->prioritySelector(c.plain, &any, 20))) << c.picked;
    // Stand-ins are made for the cells: their places are what counts.
    EXPECT_EQ(picked, c.picked);
  }
}

TEST_F(PrioritySelector, AColumnSelectorNeedingRecordsPicksWhatItsCheckPicks) {
  // Says it needs a column record: a board without one skips its walk.
  struct RecordCells : ColumnCells {
    using ColumnCells::ColumnCells;
    bool needsColumnRecord() const override { return true; }
  } recordCells(1);
  ColumnCells plain(1);
  EXPECT_TRUE(table->prioritySelector({&recordCells}, &any, 20).empty());
  // 0,2 and 2,1 share a record and 2,2 has its own. With a maximum of 1 per record the walk takes
  // 0,2, passes over 2,1 as the second cell of its record, and takes 2,2.
  table->getCell(0, 2)->columnData = std::make_shared<ColumnData>();
  table->getCell(2, 1)->columnData = table->getCell(0, 2)->columnData;
  table->getCell(2, 2)->columnData = std::make_shared<ColumnData>();
  const std::string picked = ranked(table->prioritySelector({&recordCells}, &any, 20));
  EXPECT_EQ(picked, "0,2:0 2,2:0");
  EXPECT_EQ(picked, ranked(table->prioritySelector({&plain}, &any, 20)));
}

TEST(FilterByRule, DropsWhatTheRuleRejectsAndStonesOffTheTable) {
  auto table = fixture::board({
      "RG",
      "GR",
  });
  FieldTable::StoneList list = table->selectStones(nullptr, SelectType::ALL_FIELD);
  // This stone is red too, so the rule alone would keep it. It goes because 5,0 lies off the 2x2
  // board.
  list.push_back(std::make_shared<GameStone>(StoneType::RED, 5, 0));
  fixture::StoneSelector reds = ofType(StoneType::RED);
  table->filterByRuleStones(list, &reds);
  EXPECT_EQ(positions(list), "0,0 1,1");
}

// The landing look reads the flagged stones instead of walking the board
// while few flags are set: whatever else holds a flag, it lists what the
// walk lists, in the walk's order (columns, then rows).
TEST(SelectLanded, FlaggedStonesGiveWhatTheWalkGives) {
  struct Case {
    const char* name;
    // The list others keeps stones alive after setUp that the board under test may not hold, so
    // their flags are still set during the look.
    std::function<void(FieldTable&, std::vector<GameStonePtr>& others)> setUp;
    const char* landed;
    // True where the flags alone can answer, false where the board has to be walked.
    bool fromFlags;
  };
  auto at = [](FieldTable& t, int x, int y) { return t.getCell(x, y)->getStone(); };
  const Case cases[] = {
      {"flagged out of walk order",
       [&](FieldTable& t, auto&) {
         at(t, 2, 1)->lastStepMove = true;
         at(t, 0, 2)->lastStepMove = true;
         at(t, 2, 0)->lastStepMove = true;
         at(t, 1, 1)->lastStepMove = true;
       },
       "0,2 1,1 2,0 2,1", true},
      {"locked in a match, destroyed, cleared again",
       [&](FieldTable& t, auto&) {
         // Three flags in row 0: the lock rules out 0,0, level 0 rules out 1,0, and 2,0 is left.
         // The flag at 2,2 is set and cleared, so it must leave no trace.
         for (int x = 0; x < 3; ++x) at(t, x, 0)->lastStepMove = true;
         at(t, 0, 0)->lockCombination = true;
         at(t, 1, 0)->setLevel(0);
         at(t, 2, 2)->lastStepMove = true;
         at(t, 2, 2)->lastStepMove = false;
       },
       "2,0", true},
      {"stones of no cell and of another board at the same places",
       [&](FieldTable& t, auto& others) {
         // Names 1,1 but sits in no cell. Going by position alone would list a place whose own
         // stone has no flag, so the look must check that the cell holds this very stone.
         others.push_back(std::make_shared<GameStone>(StoneType::RED, 1, 1));
         others.back()->lastStepMove = true;
         auto other = fixture::board({"GGG", "GGG", "GGG"});
         for (int x = 0; x < 3; ++x) other->getCell(x, 1)->getStone()->lastStepMove = true;
         for (int x = 0; x < 3; ++x) others.push_back(other->getCell(x, 1)->getStone());
         at(t, 1, 2)->lastStepMove = true;
       },
       "1,2", true},
      {"outside the active area",
       [&](FieldTable& t, auto&) {
         at(t, 0, 0)->lastStepMove = true;
         at(t, 2, 2)->lastStepMove = true;
         t.setActiveSize(2, 3);
       },
       "0,0", true},
      {"a stone held by two cells: the walk lists it twice",
       [&](FieldTable& t, auto& others) {
         GameStonePtr stone = at(t, 0, 1);
         stone->lastStepMove = true;
         // putStone returns the stone it replaced, which others keeps. The shared stone still
         // names 0,1, so it is listed as 0,1 for both cells.
         others.push_back(t.getCell(1, 1)->putStone(stone));
       },
       "0,1 0,1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stones of another board keep their flags meanwhile; they are dropped last.
    std::vector<GameStonePtr> others;
    {
      auto table = fixture::board({"RGB", "GBR", "BRG"});
      c.setUp(*table, others);
      // The counter is static and runs on across cases, so only the difference shows whether this
      // look used the flags.
      const long before = FieldTable::landedFromFlags();
      FieldTable::StoneList landed;
      FieldTable::StoneList walked;
      // This look leaves the flags set; otherwise the walk after it would find nothing to compare.
      table->selectLanded(SelectType::ACTIVE_FIELD, landed);
      table->selectLandedByWalk(SelectType::ACTIVE_FIELD, walked);
      EXPECT_EQ(positions(landed), c.landed);
      EXPECT_EQ(landed, walked);
      EXPECT_EQ(FieldTable::landedFromFlags() - before, c.fromFlags ? 1 : 0);
      // The landing look's pass takes the same stones where the flags are
      // read, clearing their flags only; elsewhere it takes none.
      const long flagsBefore = vantrel::game::LandingFlag::setCount();
      std::vector<GameCell*> taken;
      // Captures nothing, so the list to fill comes in through the void pointer.
      const auto keep = [](void* into, GameCell& cell) { static_cast<std::vector<GameCell*>*>(into)->push_back(&cell); };
      const long count = table->takeLanded(SelectType::ACTIVE_FIELD, keep, &taken);
      // Sorted by column, then row, to match the walk, as the pass may hand over cells in another
      // order.
      std::sort(taken.begin(), taken.end(), [](const GameCell* a, const GameCell* b) {
        return std::make_pair(a->posX(), a->posY()) < std::make_pair(b->posX(), b->posY());
      });
      FieldTable::StoneList takenStones;
      for (GameCell* cell : taken) takenStones.push_back(cell->getStone());
      if (c.fromFlags) {
        EXPECT_EQ(count, static_cast<long>(walked.size()));
        EXPECT_EQ(takenStones, walked);
        for (const GameStonePtr& stone : walked) EXPECT_FALSE(stone->lastStepMove);
        // The count also covers flags on stones outside this board. A drop by exactly the number
        // taken shows that locked, inactive and foreign flags stayed set.
        EXPECT_EQ(vantrel::game::LandingFlag::setCount(), flagsBefore - count);
        walked.clear();
        table->selectLandedByWalk(SelectType::ACTIVE_FIELD, walked);
        EXPECT_TRUE(walked.empty());
      } else {
        // -1 says that the flags could not be used, as distinct from a count of 0. No cell is
        // handed over and no flag is touched.
        EXPECT_EQ(count, -1);
        EXPECT_TRUE(taken.empty());
        EXPECT_EQ(vantrel::game::LandingFlag::setCount(), flagsBefore);
      }
      // The cells are emptied while the table still lives, then others is cleared. The holder
      // count is read only after that, when nothing in this case holds a stone any more.
      for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) table->getCell(x, y)->putStone(nullptr);
    }
    others.clear();
    EXPECT_EQ(vantrel::game::CompactBoard::unlinkedHolders(), 0);
  }
}

// The list form of the look's pass appends the cells it takes after what
// the list held, those of the walk, and passes over the same flags: locked,
// destroyed, another board's stone at the same place, outside the active
// area (which leaves out the first column here).
TEST(SelectLanded, TheListPassAppendsWhatItTakes) {
  auto other = fixture::board({"GGG", "GGG", "GGG"});
  {
    auto table = fixture::board({"RGBR", "GBRG", "BRGB"});
    auto at = [&table](int x, int y) { return table->getCell(x, y)->getStone(); };
    // Of these five, 1,0 drops out by the lock, 2,0 by level 0 and 0,2 by the active area, which
    // leaves 1,1 and 3,1.
    for (const auto& [x, y] : {std::pair{1, 0}, {2, 0}, {0, 2}, {1, 1}, {3, 1}}) at(x, y)->lastStepMove = true;
    at(1, 0)->lockCombination = true;
    at(2, 0)->setLevel(0);
    other->getCell(1, 1)->getStone()->lastStepMove = true;
    table->setActiveSize(3, 3);
    FieldTable::StoneList walked;
    table->selectLandedByWalk(SelectType::ACTIVE_FIELD, walked);
    ASSERT_EQ(positions(walked), "1,1 3,1");
    const long flagsBefore = vantrel::game::LandingFlag::setCount();
    GameCell* held = table->getCell(2, 2);
    // Starts with a cell that has not landed, so clearing or overwriting the list would show: one
    // held and two taken make three.
    FieldTable::CellRefs cells{held};
    EXPECT_EQ(table->takeLanded(SelectType::ACTIVE_FIELD, cells), 2);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], held);
    // Compared as a set, because the order of the appended cells is not part of the check.
    std::set<GameCell*> taken(cells.begin() + 1, cells.end());
    EXPECT_EQ(taken, (std::set<GameCell*>{table->getCell(1, 1), table->getCell(3, 1)}));
    // Six flags were set above, one of them on the other board. Two are cleared and four stay.
    EXPECT_EQ(vantrel::game::LandingFlag::setCount(), flagsBefore - 2);
    EXPECT_FALSE(at(1, 1)->lastStepMove);
    EXPECT_FALSE(at(3, 1)->lastStepMove);
    for (const auto& [x, y] : {std::pair{1, 0}, {2, 0}, {0, 2}}) EXPECT_TRUE(at(x, y)->lastStepMove) << x << "," << y;
    EXPECT_TRUE(other->getCell(1, 1)->getStone()->lastStepMove);
    // A stone held by two cells: the table is walked instead, nothing taken.
    GameStonePtr twice = at(2, 1);
    twice->lastStepMove = true;
    // Cells 2,1 and 2,2 now share one stone. The returned pointer keeps the former stone of 2,2
    // alive until the block ends.
    const GameStonePtr replaced = table->getCell(2, 2)->putStone(twice);
    cells.assign(1, held);
    EXPECT_EQ(table->takeLanded(SelectType::ACTIVE_FIELD, cells), -1);
    EXPECT_EQ(cells.size(), 1u);
    EXPECT_TRUE(twice->lastStepMove);
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 3; ++y) table->getCell(x, y)->putStone(nullptr);
  }
  // The other board outlives the block, so its flag would otherwise still be set when the test has
  // made its last check.
  other->getCell(1, 1)->getStone()->lastStepMove = false;
  EXPECT_EQ(vantrel::game::CompactBoard::unlinkedHolders(), 0);
}

}  // namespace
