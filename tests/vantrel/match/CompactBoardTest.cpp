// The board's compact copy against the plain read, through every writer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameCellExchange.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/match/MatchFixture.h"
#include "vantrel/match/oracle/CombinationFinder.h"
#include "vantrel/match/oracle/CombinationHintFinder.h"

namespace {

using namespace vantrel::game;

// A 9 × 9 table of RANDOM stones, its copy in step.
struct Copy {
  Copy() { EXPECT_TRUE(board().sync(table)); }
  CompactBoard& board() const { return table.compactBoard(); }
  GameCell* cell(int x, int y) const { return table.getCell(x, y); }
  GameStone* stone(int x, int y) const { return table.getStone(x, y).get(); }
  // Each read after a sync, as the searches read it.
  const StoneType* typeAt(int x, int y) const {
    EXPECT_TRUE(board().sync(table));
    return board().types()[x + y * board().stride()];
  }
  bool homeAt(int x, int y) const {
    EXPECT_TRUE(board().sync(table));
    return (board().home()[y] >> x & 1) != 0;
  }
  bool plainAt(int x, int y) const {
    EXPECT_TRUE(board().sync(table));
    return (board().plain()[y] >> x & 1) != 0;
  }
  // Where the copy differs from the plain read after a sync, as "x,y", or "".
  std::string stale() const {
    EXPECT_TRUE(board().sync(table));
    const long i = board().firstStale(table);
    return i < 0 ? "" : std::to_string(i % board().width()) + "," + std::to_string(i / board().width());
  }

  FieldTable table;
};

TEST(CompactBoard, WritersAreSeenByTheNextSync) {
  // Each writer changes (4, 4) or around it, on a copy trusted by its last
  // sync; the next sync must not take it as still in step.
  struct Case {
    const char* name;
    std::function<void(Copy&)> write;
  } cases[] = {
      {"a new stone", [](Copy& c) { c.cell(4, 4)->putStone(std::make_shared<GameStone>(StoneType::RED, 4, 4)); }},
      {"no stone", [](Copy& c) { c.cell(4, 4)->putStone(nullptr); }},
      {"a removal's placeholder", [](Copy& c) { c.cell(4, 4)->putPlaceholder(GameStone::emptyPlace(4, 4)); }},
      {"the cell cleared", [](Copy& c) { c.cell(4, 4)->dispose(); }},
      {"the kind", [](Copy& c) { c.stone(4, 4)->stoneType(StoneType::BLUE); }},
      // The rules of an ice cream report another kind than the stored one.
      {"the effect", [](Copy& c) { c.stone(4, 4)->effect(StoneEffect::ICE_CREAM); }},
      {"the rules rebuilt", [](Copy& c) { c.stone(4, 4)->updateStoneInfo(); }},
      {"a stone out of place", [](Copy& c) { c.stone(4, 4)->setPosition(5, 4); }},
      {"the stones swapped", [](Copy& c) { c.table.swapStones(c.table.getStone(4, 4), c.table.getStone(4, 5)); }},
      // Kinds that differ, so that the pairs between and beside the two
      // places change.
      {"two kinds swapped side by side",
       [](Copy& c) {
         c.stone(3, 4)->stoneType(StoneType::BLUE);
         c.stone(4, 4)->stoneType(StoneType::RED);
         c.stone(5, 4)->stoneType(StoneType::BLUE);
         c.table.swapStones(c.table.getStone(4, 4), c.table.getStone(5, 4));
       }},
      {"two kinds swapped on a slant",
       [](Copy& c) {
         c.stone(4, 4)->stoneType(StoneType::RED);
         c.stone(5, 5)->stoneType(StoneType::BLUE);
         c.table.swapStones(c.table.getStone(5, 5), c.table.getStone(4, 4));
       }},
      {"a stone moved to a free cell",
       [](Copy& c) {
         c.cell(4, 5)->putStone(nullptr);
         GameStonePtr moved = c.cell(4, 4)->putStone(nullptr);
         moved->setPosition(4, 5);
         c.cell(4, 5)->putStone(moved);
       }},
      {"a stone taken off, then changed",
       [](Copy& c) {
         GameStonePtr off = c.cell(4, 4)->putStone(std::make_shared<GameStone>(StoneType::GREEN, 4, 4));
         off->stoneType(StoneType::PURPLE);
         off->setPosition(0, 0);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Copy c;
    test.write(c);
    EXPECT_FALSE(c.board().current(&c.table, c.table.cells(), c.table.cellWrites()));
    EXPECT_EQ(c.stale(), "");
    EXPECT_EQ(CompactBoard::unlinkedHolders(), 0);
  }
  Copy c;
  c.stone(4, 4)->effect(StoneEffect::ICE_CREAM);
  EXPECT_EQ(c.typeAt(4, 4), StoneType::ICE_CREAM);
  c.stone(4, 4)->setPosition(5, 4);
  EXPECT_FALSE(c.homeAt(4, 4));
  c.stone(4, 4)->setPosition(4, 4);
  EXPECT_TRUE(c.homeAt(4, 4));
  // The plain mask follows the rules object: a bonus is not plain.
  c.cell(4, 4)->putStone(std::make_shared<GameStone>(StoneType::RED, 4, 4));
  EXPECT_TRUE(c.plainAt(4, 4));
  c.stone(4, 4)->effect(StoneEffect::BOMB);
  EXPECT_FALSE(c.plainAt(4, 4));
  c.stone(4, 4)->effect(StoneEffect::NONE);
  EXPECT_TRUE(c.plainAt(4, 4));
  // A slot written many times between two syncs ends as its last write.
  for (const StoneType* kind : {StoneType::BLUE, StoneType::GREEN, StoneType::RED}) {
    c.stone(4, 4)->stoneType(kind);
    c.table.swapStones(c.table.getStone(4, 4), c.table.getStone(4, 5));
  }
  EXPECT_EQ(c.stale(), "");
}

// The slots each writer marked since clearWritten, as "x,y" in row order.
std::vector<std::string> writtenSlots(const Copy& c) {
  std::vector<std::string> slots;
  for (int y = 0; y < c.board().height(); ++y)
    for (int x = 0; x < c.board().width(); ++x)
      if (c.board().writtenRow(y) >> x & 1) slots.push_back(std::to_string(x) + "," + std::to_string(y));
  return slots;
}

TEST(CompactBoard, WrittenSlotsAreTheWritersOwnReadOrNotUntilCleared) {
  // A reader keeping its own copy of the board (the move analysis's) takes
  // these as every slot written since it cleared them.
  struct Case {
    const char* name;
    std::function<void(Copy&)> write;
    std::vector<std::string> slots;
    // Only values the searches do not read were written.
    bool valuesOnly = false;
  } cases[] = {
      {"nothing", [](Copy&) {}, {}, true},
      {"a new stone", [](Copy& c) { c.cell(4, 4)->putStone(std::make_shared<GameStone>(StoneType::RED, 4, 4)); },
       {"4,4"}},
      {"the kind", [](Copy& c) { c.stone(4, 4)->stoneType(StoneType::BLUE); }, {"4,4"}},
      {"the effect", [](Copy& c) { c.stone(4, 4)->effect(StoneEffect::ICE_CREAM); }, {"4,4"}},
      {"a stone out of place", [](Copy& c) { c.stone(4, 4)->setPosition(5, 4); }, {"4,4"}},
      {"the stones swapped", [](Copy& c) { c.table.swapStones(c.table.getStone(4, 4), c.table.getStone(4, 5)); },
       {"4,4", "4,5"}},
      // The stone taken off marks nothing more: only a cell's holder does.
      {"a stone taken off, then changed",
       [](Copy& c) {
         GameStonePtr off = c.cell(4, 4)->putStone(std::make_shared<GameStone>(StoneType::GREEN, 4, 4));
         off->stoneType(StoneType::PURPLE);
         off->setPosition(0, 0);
       },
       {"4,4"}},
      // Values the searches do not read: their writers' hook marks the slot
      // written (a hit that changes nothing marks nothing).
      {"a cell's layer hit",
       [](Copy& c) {
         c.cell(2, 3)->iceLevel = 2;
         c.cell(2, 3)->explode();
       },
       {"2,3"},
       true},
      {"a cell without layers hit", [](Copy& c) { c.cell(2, 3)->explode(); }, {}, true},
      {"a stone's net hit",
       [](Copy& c) {
         c.stone(6, 1)->netLevel = 1;
         c.stone(6, 1)->applyExplode();
       },
       {"6,1"},
       true},
      {"a stone's level hit",
       [](Copy& c) {
         c.stone(6, 1)->setLevel(2);
         c.stone(6, 1)->applyExplode();
       },
       {"6,1"},
       true},
      {"a stone without levels hit",
       [](Copy& c) {
         c.stone(6, 1)->setLevel(0);
         c.stone(6, 1)->applyExplode();
       },
       {},
       true},
      {"a value written through the hook", [](Copy& c) { CompactBoard::valuesWritten(*c.cell(7, 8)); }, {"7,8"},
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Copy c;
    c.board().clearWritten();
    const std::uint64_t epoch = c.board().epoch();
    test.write(c);
    EXPECT_EQ(writtenSlots(c), test.slots);
    EXPECT_EQ(c.board().epoch() == epoch, test.slots.empty());
    EXPECT_TRUE(c.board().bound(c.table));
    // A value's hook leaves the searches' reads alone: nothing waits for a sync.
    EXPECT_EQ(c.board().current(&c.table, c.table.cells(), c.table.cellWrites()), test.valuesOnly);
    // A sync reads the marks but keeps them written.
    EXPECT_EQ(c.stale(), "");
    EXPECT_EQ(writtenSlots(c), test.slots);
    c.board().clearWritten();
    EXPECT_TRUE(writtenSlots(c).empty());
  }
  // A cell written into the table: the slots are bound no more until a sync.
  Copy c;
  c.table.putCell(4, 4, std::make_shared<GameCell>(4, 4));
  EXPECT_FALSE(c.board().bound(c.table));
  EXPECT_EQ(c.stale(), "");
  EXPECT_TRUE(c.board().bound(c.table));
}

TEST(CompactBoard, CellsChangedBehindItsBackAreFoundBySync) {
  struct Case {
    const char* name;
    std::function<void(Copy&)> write;
  } cases[] = {
      {"a cell replaced", [](Copy& c) { c.table.putCell(2, 3, std::make_shared<GameCell>(2, 3)); }},
      {"cells swapped in the table", [](Copy& c) { c.table.cells()->swap(0, 0, 8, 8); }},
      {"a cell removed", [](Copy& c) { c.table.putCell(8, 0, nullptr); }},
      {"the table resized", [](Copy& c) { c.table.resize(7, 11); }},
      {"the table refilled", [](Copy& c) { c.table.fillCells(); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Copy c;
    test.write(c);
    ASSERT_TRUE(c.board().sync(c.table));
    EXPECT_EQ(c.stale(), "");
    // Writers reach the cells that came in.
    c.cell(2, 3)->putStone(std::make_shared<GameStone>(StoneType::YELLOW, 2, 3));
    c.stone(2, 3)->stoneType(StoneType::ORANGE);
    c.stone(0, 0)->setPosition(1, 0);
    EXPECT_EQ(c.stale(), "");
  }
}

// The table's writers of cell objects, each changing what stands at (3, 3)
// or everywhere: each moves the count on to a value never seen before, so
// the copy, trusted since its last sync, looks again.
TEST(CompactBoard, EveryCellWriterMovesTheCountAndIsSeenBySync) {
  struct Case {
    const char* name;
    std::function<void(Copy&)> write;
  } cases[] = {
      {"putCell", [](Copy& c) { c.table.putCell(3, 3, std::make_shared<GameCell>(3, 3)); }},
      {"putCell, none", [](Copy& c) { c.table.putCell(3, 3, nullptr); }},
      {"the grid's putItem", [](Copy& c) { c.table.cells()->putItem(3, 3, std::make_shared<GameCell>(3, 3)); }},
      {"the grid's swap", [](Copy& c) { c.table.cells()->swap(3, 3, 0, 0); }},
      {"the grid's swap off the table", [](Copy& c) { c.table.cells()->swap(3, 3, -1, 0); }},
      {"the grid emptied", [](Copy& c) { c.table.cells()->dispose(); }},
      {"the grid made anew", [](Copy& c) { c.table.cells()->populate(); }},
      {"the table cleared", [](Copy& c) { c.table.dispose(); }},
      {"the table refilled", [](Copy& c) { c.table.fillCells(); }},
      {"resized, cells kept", [](Copy& c) { c.table.resize(9, 9, false); }},
      {"resized afresh", [](Copy& c) { c.table.resize(9, 9); }},
  };
  std::set<std::uint64_t> seen;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Copy c;
    const std::uint64_t before = c.table.cellWrites();
    EXPECT_TRUE(seen.insert(before).second);
    test.write(c);
    EXPECT_NE(c.table.cellWrites(), before);
    EXPECT_TRUE(seen.insert(c.table.cellWrites()).second);
    ASSERT_TRUE(c.board().sync(c.table));
    EXPECT_EQ(c.stale(), "");
  }
}

TEST(CompactBoard, ACellTakenByAnotherTablesCopyIsBoundAgain) {
  // One cell in two tables: each copy's sync takes it from the other, whose
  // own count has not moved.
  Copy one;
  Copy two;
  GameCellPtr shared = one.table.cells()->getItem(2, 2);
  two.table.putCell(2, 2, shared);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(two.board().sync(two.table));
    EXPECT_EQ(two.stale(), "");
    ASSERT_TRUE(one.board().sync(one.table));
    EXPECT_EQ(one.stale(), "");
  }
}

TEST(CompactBoard, AStoneInTwoCellsIsReadAfreshUntilOneLetsGo) {
  Copy c;
  GameStonePtr shared = c.table.getStone(1, 1);
  // Both cells hold it; the stone links back to the second only.
  c.cell(2, 1)->putStone(shared);
  EXPECT_EQ(CompactBoard::unlinkedHolders(), 1);
  shared->stoneType(StoneType::BLUE);
  ASSERT_TRUE(c.board().sync(c.table));
  EXPECT_EQ(c.stale(), "");
  EXPECT_EQ(c.typeAt(1, 1), StoneType::BLUE);
  c.cell(1, 1)->putStone(nullptr);
  EXPECT_EQ(CompactBoard::unlinkedHolders(), 0);
  shared->stoneType(StoneType::RED);
  EXPECT_EQ(c.stale(), "");
  EXPECT_EQ(c.typeAt(2, 1), StoneType::RED);
}

TEST(CompactBoard, OutlivedCellsAndTablesLeaveNoDanglingLinks) {
  GameCellPtr kept;
  GameStonePtr stone;
  {
    Copy c;
    kept = c.table.cells()->getItem(3, 3);
    stone = c.table.getStone(3, 3);
    // Replaced while bound: the old cell leaves the copy when it is dropped.
    c.table.cells()->putItem(3, 3, std::make_shared<GameCell>(3, 3));
    ASSERT_TRUE(c.board().sync(c.table));
    EXPECT_EQ(c.stale(), "");
  }
  // The table and its copy are gone; the cell and its stone still work.
  stone->stoneType(StoneType::GREEN);
  kept->putStone(nullptr);
  EXPECT_EQ(stone->standingIn(), nullptr);
  EXPECT_EQ(CompactBoard::unlinkedHolders(), 0);
}

// The kinds told before a sync are never fewer than the next sync shows,
// however often a queued slot is written again; while only a sync can tell,
// every kind.
TEST(CompactBoard, KindsAtMostCoverWhatTheNextSyncShows) {
  const auto bit = [](const StoneType* kind) { return std::uint64_t{1} << kind->id(); };
  Copy c;
  EXPECT_EQ(c.board().kindsAtMost(c.table), c.board().kindsPresent());
  for (const StoneType* kind : {StoneType::HORN, StoneType::INKWELL}) {
    c.stone(4, 4)->stoneType(kind);
    EXPECT_NE(c.board().kindsAtMost(c.table) & bit(kind), 0u) << kind->name();
  }
  c.cell(4, 4)->putStone(std::make_shared<GameStone>(StoneType::LOCK, 4, 4));
  EXPECT_NE(c.board().kindsAtMost(c.table) & bit(StoneType::LOCK), 0u);
  ASSERT_TRUE(c.board().sync(c.table));
  EXPECT_EQ(c.board().kindsAtMost(c.table), c.board().kindsPresent());
  EXPECT_EQ(c.board().kindsPresent() & (bit(StoneType::HORN) | bit(StoneType::INKWELL)), 0u);
  EXPECT_NE(c.board().kindsPresent() & bit(StoneType::LOCK), 0u);
  c.table.putCell(2, 3, std::make_shared<GameCell>(2, 3));
  EXPECT_EQ(c.board().kindsAtMost(c.table), ~std::uint64_t{0});
  ASSERT_TRUE(c.board().sync(c.table));
  // A stone in two cells.
  c.cell(1, 1)->putStone(c.table.getStone(2, 2));
  EXPECT_EQ(c.board().kindsAtMost(c.table), ~std::uint64_t{0});
  c.cell(2, 2)->putStone(nullptr);
  EXPECT_EQ(CompactBoard::unlinkedHolders(), 0);
}

TEST(CompactBoard, ServesTablesUpToSixtyFourColumns) {
  FieldTable table;
  table.resize(64, 2);
  EXPECT_TRUE(table.compactBoard().sync(table));
  EXPECT_EQ(table.compactBoard().firstStale(table), -1);
  table.resize(65, 2);
  EXPECT_FALSE(table.compactBoard().sync(table));
}

// A sync after writes to most of the board remakes the kind and pair masks
// whole; after fewer it mends them place by place. Both must end as the
// plain read, on tables that pack (9 x 9, 64 x 1) and one that does not.
TEST(CompactBoard, MostlyRewrittenBoardsAreRemadeWhole) {
  struct Case {
    int width;
    int height;
    // Of every 8 cells: how many get a new stone, how many lose theirs.
    int written;
    int cleared;
  } cases[] = {{9, 9, 8, 0}, {9, 9, 7, 1}, {9, 9, 4, 0}, {9, 9, 3, 0}, {9, 9, 2, 2},
               {64, 1, 8, 0}, {64, 1, 6, 1}, {12, 12, 8, 0}, {12, 12, 5, 2}};
  const StoneType* const kinds[] = {StoneType::RED, StoneType::GREEN, StoneType::BLUE, StoneType::LOCK,
                                    StoneType::ICE_CREAM, StoneType::HORN};
  std::mt19937 rng(7);
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.width) + "x" + std::to_string(test.height) + " " +
                 std::to_string(test.written) + "/" + std::to_string(test.cleared));
    FieldTable table;
    table.resize(test.width, test.height);
    CompactBoard& board = table.compactBoard();
    for (int y = 0; y < test.height; ++y)
      for (int x = 0; x < test.width; ++x)
        table.getCell(x, y)->putStone(std::make_shared<GameStone>(kinds[rng() % 3], x, y));
    ASSERT_TRUE(board.sync(table));
    for (int round = 0; round < 4; ++round) {
      for (int y = 0; y < test.height; ++y) {
        for (int x = 0; x < test.width; ++x) {
          const int roll = static_cast<int>(rng() % 8);
          GameCell* cell = table.getCell(x, y);
          if (roll < test.written)
            cell->putStone(std::make_shared<GameStone>(kinds[rng() % 6], x, y));
          else if (roll < test.written + test.cleared)
            cell->putStone(nullptr);
        }
      }
      ASSERT_TRUE(board.sync(table));
      EXPECT_EQ(board.firstStale(table), -1) << "round " << round;
      // A few writes mended place by place while the kinds wait for their
      // remake; the kinds and plain bits asked for afterwards.
      for (int i = 0; i < 3; ++i) {
        const int at = static_cast<int>(rng() % static_cast<unsigned>(test.width * test.height));
        table.getCell(at % test.width, at / test.width)
            ->putStone(std::make_shared<GameStone>(kinds[rng() % 6], at % test.width, at / test.width));
      }
      ASSERT_TRUE(board.sync(table));
      EXPECT_EQ(board.firstStale(table), -1) << "round " << round;
      EXPECT_EQ(board.kindsAtMost(table), board.kindsPresent());
      board.plain();
      EXPECT_EQ(board.firstStale(table), -1) << "round " << round;
    }
  }
}

// The plain implementation's finders on the same board, collector and
// random stream.
std::pair<std::shared_ptr<matchoracle::CombinationFinder>, std::shared_ptr<matchoracle::CombinationHintFinder>>
oracleOf(matchtest::Board& board) {
  auto oracle = std::make_shared<matchoracle::CombinationFinder>();
  oracle->bonusCollector(board.finder->bonusCollector());
  oracle->random(board.random);
  oracle->setField(board.field());
  auto hints = std::make_shared<matchoracle::CombinationHintFinder>();
  hints->combinationFinder(oracle);
  return {oracle, hints};
}

// Writes in place between searches (kinds, effects, positions, swaps,
// cells): the searches must keep answering as the plain implementation.
TEST(CompactBoard, SearchesSeeEveryWriteBetweenThem) {
  matchtest::Board board({"RGBYRGBY", "GBYRGBYR", "BYRGBYRG", "YRGBYRGB", "RGBYRGBY", "GBYRGBYR", "BYRGBYRG",
                          "YRGBYRGB"});
  const auto oracles = oracleOf(board);
  matchoracle::CombinationFinder* const oracle = oracles.first.get();
  matchoracle::CombinationHintFinder* const oracleHints = oracles.second.get();
  const StoneType* const kinds[] = {StoneType::RED, StoneType::GREEN, StoneType::BLUE, StoneType::LOCK};
  const StoneEffect* const effects[] = {StoneEffect::NONE, StoneEffect::ICE_CREAM, StoneEffect::SUPER,
                                        StoneEffect::BOMB};
  std::mt19937 rng(12);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  FieldTable& table = *board.field()->table();
  for (int round = 0; round < 300; ++round) {
    const int x = pick(8);
    const int y = pick(8);
    GameStone* stone = board.stone(x, y);
    switch (pick(5)) {
      case 0: stone->stoneType(kinds[pick(4)]); break;
      case 1: stone->effect(effects[pick(4)]); break;
      case 2: table.swapStones(table.getStone(x, y), table.getStone(pick(8), pick(8))); break;
      case 3: table.cells()->swap(x, y, pick(8), pick(8)); break;
      default: table.putStone(x, y, std::make_shared<GameStone>(kinds[pick(3)], x, y));
    }
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::string> found;
    std::vector<std::string> expected;
    for (const auto& c : board.findAll()) found.push_back(matchtest::shape(*c));
    for (const auto& c : oracle->findAll(board.stones())) expected.push_back(matchtest::shape(*c));
    ASSERT_EQ(found, expected);
    ASSERT_EQ(board.anyMove(),
              oracleHints->hasPossibleCombination(board.field(), directionRules::RULE_EQUAL_TYPE::instance));
  }
}

// The any-move answer follows the active area changed in place and clamped
// to the table, also after the table changes size, as the plain
// implementation gives it.
TEST(CompactBoard, AnyMoveFollowsTheActiveAreaAndTheTableSize) {
  // No move but around the blue stones at the bottom right.
  matchtest::Board board({"RGBYRGBY", "GBYRGBYR", "BYRGBYRG", "YRGBYRGB", "RGBYRGBY", "GBYRGBYR", "BYRGBBRG",
                          "YRGBYRBB"});
  const auto oracles = oracleOf(board);
  matchoracle::CombinationHintFinder* const oracleHints = oracles.second.get();
  FieldTable& table = *board.field()->table();
  auto answers = [&] {
    return std::pair{board.anyMove(),
                     oracleHints->hasPossibleCombination(board.field(), directionRules::RULE_EQUAL_TYPE::instance)};
  };
  struct Case {
    int x0, y0, x1, y1;
    bool any;
  } cases[] = {{0, 0, 8, 8, true},   {0, 0, 5, 5, false},   {4, 4, 20, 20, true}, {-3, -3, 8, 8, true},
               {-3, -3, 6, 6, false}, {8, 8, 12, 12, false}, {0, 0, 0, 0, false},  {0, 5, 8, 8, true},
               {0, 0, 20, 20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x0) + "," + std::to_string(c.y0) + " " + std::to_string(c.x1) + "," +
                 std::to_string(c.y1));
    table.activeArea()->setTo(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(answers(), std::pair(c.any, c.any));
  }
  // An area by the left edge over a narrower table: its places follow the
  // new row width, so a move just right of it stays out.
  table.activeArea()->setTo(0, 0, 3, 8);
  EXPECT_EQ(answers(), std::pair(false, false));
  table.resize(6, 6, false);
  for (const auto& [x, y] : {std::pair{4, 1}, std::pair{5, 2}})
    table.putStone(x, y, std::make_shared<GameStone>(StoneType::RED, x, y));
  EXPECT_EQ(answers(), std::pair(false, false));
  table.activeArea()->setTo(0, 0, 6, 6);
  EXPECT_EQ(answers(), std::pair(true, true));
}

}  // namespace
