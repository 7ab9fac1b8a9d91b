// Bonus pairs take their combinations from the idle ones: one used with
// per-stone maps and dropped comes back as a new one would be, and using it
// again allocates nothing. Combinations made new and the boards' stone
// counters take the room of destroyed ones. Counts every operator new of
// this test binary.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/CountingAllocator.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/support/BoardFixture.h"

using testsupport::allocations;
using vantrel::game::Combination;
using vantrel::game::CombinationFinder;
using vantrel::game::Direction;
using vantrel::game::ExplosionEffect;
using vantrel::game::FieldTable;
using vantrel::game::GameCell;
using vantrel::game::StoneCounter;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

TEST(CombinationAllocation, AKeptCombinationComesBackNewAndKeepsItsRoom) {
  fixture::TestTable table{3, 1};
  auto* a = table.put(0, 0, StoneType::RED);
  auto* b = table.put(1, 0, StoneType::RED);
  auto* c = table.put(2, 0, StoneType::RED);
  Combination::StoneList h{b, c};
  auto use = [&] {
    auto combination = CombinationFinder::keptCombination();
    combination->reset(a, Direction::LEFT, &h, nullptr, ExplosionEffect::NONE);
    combination->isSuper(true);
    combination->addEffectStones(b, ExplosionEffect::NONE);
    combination->addStartEffectStones(c, nullptr);
  };
  use();
  // An idle combination's weak self-reference holds its last count block
  // until it is handed out again: two blocks go round.
  use();
  const long before = allocations.load();
  use();
#if !defined(__SANITIZE_ADDRESS__)  // there the recycler hands every block to the heap
  EXPECT_EQ(allocations.load() - before, 0);
#else
  (void)before;
#endif
  auto again = CombinationFinder::keptCombination();
  again->reset(a, Direction::LEFT, &h, nullptr);
  const Combination made(a, Direction::LEFT, &h, nullptr);
  EXPECT_TRUE(again->sameAs(made));
  EXPECT_FALSE(again->isSuper());
  EXPECT_EQ(again->effectStones(), nullptr);
  EXPECT_EQ(again->startEffectStones(), nullptr);
  EXPECT_EQ(again->getEffectStone(b), ExplosionEffect::NONE);
}

// A bonus pair names its combination each time it goes off: the name is
// the process's one copy, also past the short-string size, and a reset or
// an absent name drops it.
TEST(CombinationAllocation, ABonusPairsSubtypeIsItsOneKeptName) {
  fixture::TestTable table{3, 1};
  auto* a = table.put(0, 0, StoneType::RED);
  auto* b = table.put(1, 0, StoneType::RED);
  Combination::StoneList h{b};
  Combination one(a, Direction::LEFT, &h, nullptr);
  Combination two(a, Direction::LEFT, &h, nullptr);
  const long before = allocations.load();
  for (std::string_view name : Combination::PAIR_NAMES) two.subType(name);
  one.subType("diagonalDiagonal");
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(two.subType(), std::optional<std::string>("iceCreamSuper"));
  two.subType(std::string("diagonalDiagonal"));
  EXPECT_EQ(&*one.subType(), &*two.subType());
  EXPECT_TRUE(one.sameAs(two));
  // Any other name is kept too, once.
  two.subType(std::string("aNameNoPairHasHadBefore"));
  one.subType(std::optional<std::string>("aNameNoPairHasHadBefore"));
  EXPECT_EQ(&*one.subType(), &*two.subType());
  EXPECT_EQ(*two.subType(), "aNameNoPairHasHadBefore");
  EXPECT_NE(one.debugInfoString().find("subtype=aNameNoPairHasHadBefore"), std::string::npos);
  two.subType(std::nullopt);
  EXPECT_FALSE(two.subType().has_value());
  one.reset(a, Direction::LEFT, &h, nullptr);
  EXPECT_FALSE(one.subType().has_value());
  EXPECT_TRUE(one.sameAs(two));
}

// A board-wide bonus gives every stone a start effect: past a colour's room
// the map takes a whole board's at once, not a block per doubling.
TEST(CombinationAllocation, ABoardWideStartEffectMapGrowsOnceToTheWholeBoard) {
  fixture::TestTable table{9, 9};
  std::vector<vantrel::game::GameStone*> stones;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) stones.push_back(table.put(x, y, x % 2 ? StoneType::RED : StoneType::BLUE));
  Combination::StoneList h{stones[1], stones[2]};
  Combination combination(stones[0], Direction::LEFT, &h, nullptr);
  const long before = allocations.load();
  for (vantrel::game::GameStone* stone : stones) combination.addStartEffectStones(stone, nullptr);
  // At most the first room (when no spare map is kept) and the board's.
  EXPECT_LE(allocations.load() - before, 2);
  ASSERT_NE(combination.startEffectStones(), nullptr);
  EXPECT_EQ(combination.startEffectStones()->size(), stones.size());
  EXPECT_GE(combination.startEffectStones()->capacity(), stones.size());
}

// After a board's set-up the start-effect maps wait with a whole board's
// room: a board-wide bonus's start effects take none in the move.
TEST(CombinationAllocation, AfterABoardsSetUpABoardWideStartEffectMapTakesNoBlock) {
  fixture::TestTable table{9, 9};
  std::vector<vantrel::game::GameStone*> stones;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) stones.push_back(table.put(x, y, x % 2 ? StoneType::RED : StoneType::BLUE));
  Combination::StoneList h{stones[1], stones[2]};
  Combination::keepSpareLists(256);
  Combination combination(stones[0], Direction::LEFT, &h, nullptr);
  const long before = allocations.load();
  for (vantrel::game::GameStone* stone : stones) combination.addStartEffectStones(stone, nullptr);
  EXPECT_EQ(allocations.load() - before, 0);
  ASSERT_NE(combination.startEffectStones(), nullptr);
  EXPECT_EQ(combination.startEffectStones()->size(), stones.size());
}

// A play-out names every stone of the board in one combination made new;
// a bonus pair's carry two short lists. Made again after the last one is
// gone, each copies its stones into that one's room, and holds just them.
TEST(CombinationAllocation, ACombinationMadeNewTakesTheListsOfADestroyedOne) {
  fixture::TestTable table{3, 1};
  auto* a = table.put(0, 0, StoneType::RED);
  auto* b = table.put(1, 0, StoneType::RED);
  auto* c = table.put(2, 0, StoneType::BLUE);
  const struct {
    const char* name;
    Combination::StoneList horizontal;
    Combination::StoneList vertical;
  } cases[] = {
      {"a line and a column", {b, c}, {c, b, b}},
      {"the whole board", Combination::StoneList(3 * Combination::LIST_ROOM, b), {}},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    const Combination::StoneList* vertical = shape.vertical.empty() ? nullptr : &shape.vertical;
    { Combination first(a, Direction::LEFT, &shape.horizontal, vertical); }
    const long before = allocations.load();
    {
      Combination second(a, Direction::LEFT, &shape.horizontal, vertical);
      EXPECT_EQ(allocations.load() - before, 0);
      const Combination made(a, Direction::LEFT, &shape.horizontal, vertical);
      EXPECT_TRUE(second.sameAs(made));
      ASSERT_NE(second.horizontal(), nullptr);
      EXPECT_EQ(*second.horizontal(), shape.horizontal);
    }
  }
}

// Every board makes its own counter: the next one counts in the slots the
// last one left, from nothing.
TEST(CombinationAllocation, ABoardsStoneCounterTakesTheSlotsOfTheLastOne) {
  fixture::TestTable table{2, 1};
  auto* red = table.put(0, 0, StoneType::RED);
  auto* blue = table.put(1, 0, StoneType::BLUE, StoneEffect::BOMB);
  {
    StoneCounter first;
    first.increaseStoneCounter(*red);
    first.increaseStoneCounter(*blue);
  }
  StoneCounter second;
  const long before = allocations.load();
  second.increaseStoneCounter(*red);
#if !defined(__SANITIZE_ADDRESS__)  // there the counter also keeps its counts the long way
  EXPECT_EQ(allocations.load() - before, 0);
#else
  (void)before;
#endif
  EXPECT_EQ(second.stoneNumById(StoneType::RED, StoneEffect::NONE, red->getLevel(), false), 1);
  EXPECT_EQ(second.stoneNumById(StoneType::BLUE, StoneEffect::BOMB, blue->getLevel(), false), 0);
}

// A board of many kinds (levels, marks, effects counted apart) grows the
// counter's table past its first size in a move: into the room it was made
// with, counting every kind as one at a time would.
TEST(CombinationAllocation, AStoneCounterGrowingPastItsFirstTableTakesNoBlock) {
  fixture::TestTable table{9, 9};
  std::vector<vantrel::game::GameStone*> stones;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      stones.push_back(table.put(x, y, x % 2 ? StoneType::RED : StoneType::BLUE));
      stones.back()->setLevel(1 + y * 9 + x);
    }
  StoneCounter counter;
  const long before = allocations.load();
  for (int times = 1; times <= 2; ++times)
    for (vantrel::game::GameStone* stone : stones) counter.increaseStoneCounter(*stone);
#if !defined(__SANITIZE_ADDRESS__)  // there the counter also keeps its counts the long way
  EXPECT_EQ(allocations.load() - before, 0);
#else
  (void)before;
#endif
  for (vantrel::game::GameStone* stone : stones)
    EXPECT_EQ(counter.stoneNumById(stone->stoneType(), StoneEffect::NONE, stone->getLevel(), false), 2);
}

// A ranked selection marks the cells it takes, up to a whole board's: a
// set with room for them keeps every mark and every clear free of the heap,
// tells each cell apart by its address alone, and grows past its room.
TEST(CombinationAllocation, TheRankedSelectionsCellMarksKeepTheirRoom) {
  // Cells made one after another, as a board's are: near addresses.
  std::vector<std::unique_ptr<GameCell>> made;
  std::vector<const GameCell*> cells;
  for (int k = 0; k < 200; ++k) {
    made.push_back(std::make_unique<GameCell>(k % 9, k / 9));
    cells.push_back(made.back().get());
  }
  const struct {
    const char* name;
    std::size_t room;
    std::size_t marked;
  } cases[] = {
      {"a 9x9 board, every cell", 81, 81},
      {"a few of them", 81, 5},
      {"past its room", 9, 200},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    FieldTable::CellSet marks;
    marks.reserve(shape.room);
    const auto fill = [&] {
      // Every other cell first, then the rest, each twice.
      for (int pass = 0; pass < 2; ++pass)
        for (std::size_t k = 0; k < shape.marked; ++k)
          if (k % 2 == 0 || pass == 1) marks.insert(cells[k]);
      for (std::size_t k = 0; k < shape.marked; ++k) marks.insert(cells[k]);
    };
    fill();
    EXPECT_EQ(marks.size(), shape.marked);
    for (std::size_t k = 0; k < cells.size(); ++k) EXPECT_EQ(marks.count(cells[k]), k < shape.marked ? 1u : 0u) << k;
    EXPECT_EQ(marks.count(nullptr), 0u);
    marks.clear();
    EXPECT_TRUE(marks.empty());
    for (const GameCell* cell : cells) ASSERT_EQ(marks.count(cell), 0u);
    // Warm now: the same marks again, and in the other order for equality.
    const long before = allocations.load();
    fill();
    EXPECT_EQ(allocations.load() - before, 0);
    FieldTable::CellSet reversed;
    for (std::size_t k = shape.marked; k-- > 0;) reversed.insert(cells[k]);
    EXPECT_TRUE(marks == reversed);
    reversed.insert(cells[199]);
    if (shape.marked < cells.size()) { EXPECT_FALSE(marks == reversed); }
  }
}

// A kept combination met by a larger match than it held joins its lists in
// a long spare: one of a row's whole length and more (just past the short
// room), and a board-wide pair's row and column, each naming the whole
// board with the bonus stone in front.
TEST(CombinationAllocation, AKeptCombinationJoinsALargerMatchInALongSpare) {
  fixture::TestTable table{9, 9};
  std::vector<vantrel::game::GameStone*> stones;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) stones.push_back(table.put(x, y, StoneType::RED));
  const auto some = [&](std::size_t count) {
    Combination::StoneList list;
    for (std::size_t k = 0; k < count; ++k) list.push_back(stones[k % stones.size()]);
    return list;
  };
  const struct {
    const char* name;
    Combination::StoneList horizontal;
    Combination::StoneList vertical;
  } cases[] = {
      {"the short room's stones in all", some(Combination::LIST_ROOM / 2), some(Combination::LIST_ROOM / 2)},
      {"a board-wide pair", some(stones.size() + 1), some(stones.size() + 1)},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    Combination::keepSpareLists(256);
    Combination combination(stones[0], Direction::LEFT, nullptr, nullptr);
    const long before = allocations.load();
    combination.reset(stones[0], Direction::LEFT, &shape.horizontal, &shape.vertical);
    EXPECT_EQ(allocations.load() - before, 0);
    const Combination made(stones[0], Direction::LEFT, &shape.horizontal, &shape.vertical);
    EXPECT_TRUE(combination.sameAs(made));
    ASSERT_NE(combination.stones(), nullptr);
    EXPECT_EQ(combination.stones()->size(), shape.horizontal.size() + shape.vertical.size());
  }
}

// Destroyed combinations give their lists back past the count a board's
// set-up keeps: the spares take them all without growing their store.
TEST(CombinationAllocation, ManyDestroyedCombinationsGiveTheirListsBackFreely) {
  fixture::TestTable table{3, 1};
  auto* a = table.put(0, 0, StoneType::RED);
  auto* b = table.put(1, 0, StoneType::RED);
  Combination::StoneList h{b};
  Combination::keepSpareLists(256);
  std::vector<std::unique_ptr<Combination>> made;
  for (int k = 0; k < 600; ++k) made.push_back(std::make_unique<Combination>(a, Direction::LEFT, &h, &h));
  const long before = allocations.load();
  made.clear();
  EXPECT_EQ(allocations.load() - before, 0);
  // And they are handed out again as they came back: with their room.
  Combination again(a, Direction::LEFT, &h, nullptr);
  ASSERT_NE(again.horizontal(), nullptr);
  EXPECT_GE(again.horizontal()->capacity(), Combination::LIST_ROOM);
}

// A combination made while no short spare waited holds short lists, which
// a match finder's scratch list is left with when it trades lists with it:
// given room again, the scratch list takes a waiting spare's, its stones
// kept, rather than a block of its own.
TEST(CombinationAllocation, AShortListGivenRoomTakesAWaitingSparesRoom) {
  fixture::TestTable table{3, 1};
  auto* a = table.put(0, 0, StoneType::RED);
  auto* b = table.put(1, 0, StoneType::RED);
  const struct {
    const char* name;
    Combination::StoneList stones;
  } cases[] = {
      {"no buffer", {}},
      {"one just as long as its stones", {a, b}},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    Combination::keepSpareLists(256);
    Combination::StoneList list = shape.stones;
    const long before = allocations.load();
    Combination::giveListRoom(list);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GE(list.capacity(), Combination::LIST_ROOM);
    EXPECT_EQ(list, shape.stones);
  }
}
