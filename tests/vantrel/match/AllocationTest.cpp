#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/CountingAllocator.h"
#include "vantrel/match/MatchFixture.h"

using testsupport::allocations;

namespace {

using namespace matchtest;

TEST(MatchAllocation, NoMatchAndNoMoveCostNoAllocation) {
  Board board({"RGBY", "BYRG", "RGBY", "BYRG"});
  const auto stones = board.stones();
  CombinationList result;
  // The first search sizes the scratch lists.
  board.finder->findAll(stones, true, result);
  ASSERT_TRUE(result.empty());
  ASSERT_FALSE(board.anyMove());

  const long before = allocations.load();
  board.finder->findAll(stones, true, result);
  const bool anyMove = board.anyMove();
  const long made = allocations.load() - before;
  EXPECT_TRUE(result.empty());
  EXPECT_FALSE(anyMove);
  EXPECT_EQ(made, 0);
}

// Into a list kept between searches, the move list reuses both the list and
// the combinations the list held, and gives the moves the returned list has.
TEST(MatchAllocation, MoveListIntoAKeptListCostsNoAllocationOnceWarm) {
  Board board({"RRGRB", "GBRGY", "RGBYR", "YRBRG"});
  auto* rule = directionRules::RULE_EQUAL_TYPE::instance;
  const CombinationList returned = board.moves();
  ASSERT_FALSE(returned.empty());
  std::vector<const GameStone*> expected;
  for (const auto& move : returned) expected.push_back(move->stone());

  CombinationList kept;
  board.hints->findPossibleCombination(board.field(), rule, kept);
  const long before = allocations.load();
  board.hints->findPossibleCombination(board.field(), rule, kept);
  const long made = allocations.load() - before;
  std::vector<const GameStone*> listed;
  for (const auto& move : kept) listed.push_back(move->stone());
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(made, 0);
}

// A caller's list taken new from its spares (no room yet, as at a
// cascade's peak) gets a buffer the finders keep ready: the search takes no
// memory, and finds what it finds into a list with room.
TEST(MatchAllocation, AResultListTakenNewGetsKeptRoom) {
  Board board({"RRRG", "GBYB", "YYYR", "BGBG"});
  const auto stones = board.stones();
  std::vector<std::string> expected;
  {
    CombinationList roomy;
    roomy.reserve(64);
    board.finder->findAll(stones, true, roomy);
    for (const auto& found : roomy) expected.push_back(shape(*found));
  }
  ASSERT_EQ(expected.size(), 2u);
  // The first search into a new list sizes the finder's scratch.
  { CombinationList first; board.finder->findAll(stones, true, first); }
  for (int round = 0; round < 3; ++round) {
    CombinationList fresh;
    const long before = allocations.load();
    board.finder->findAll(stones, true, fresh);
    const long made = allocations.load() - before;
    std::vector<std::string> found;
    for (const auto& combination : fresh) found.push_back(shape(*combination));
    EXPECT_EQ(found, expected) << round;
    EXPECT_EQ(made, 0) << round;
  }
}

// Refilling a kept list reuses what it held, but a combination the caller
// also holds elsewhere, or one the finder did not make, is left as it was.
TEST(MatchAllocation, AKeptListIsRefilledWithoutTouchingWhatOthersHold) {
  Board board({"RRGRB", "GBRGY", "RGBYR", "YRBRG"});
  auto* rule = directionRules::RULE_EQUAL_TYPE::instance;
  CombinationList kept;
  board.hints->findPossibleCombination(board.field(), rule, kept);
  ASSERT_GE(kept.size(), 3u);
  std::vector<std::string> shapes;
  for (const auto& move : kept) shapes.push_back(shape(*move) + " " + std::string(move->direction()->name()));
  const std::shared_ptr<Combination> held = kept[1];
  held->priority = 7;
  held->isSuper(true);
  // What a reused one was given goes with its reset.
  kept[0]->isSuper(true);
  kept[0]->subType("used");
  const auto foreign = std::make_shared<Combination>(nullptr, nullptr, nullptr, nullptr);
  foreign->priority = 5;
  kept.push_back(foreign);

  board.hints->findPossibleCombination(board.field(), rule, kept);
  ASSERT_EQ(kept.size(), shapes.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_NE(kept[i], held) << i;
    EXPECT_NE(kept[i], foreign) << i;
    EXPECT_EQ(shape(*kept[i]) + " " + std::string(kept[i]->direction()->name()), shapes[i]);
    EXPECT_FALSE(kept[i]->isSuper()) << i;
    EXPECT_FALSE(kept[i]->subType().has_value()) << i;
  }
  EXPECT_EQ(held->priority, 7);
  EXPECT_TRUE(held->isSuper());
  EXPECT_EQ(foreign->priority, 5);
  // A third search refills it from the second's, the held one still aside.
  board.hints->findPossibleCombination(board.field(), rule, kept);
  ASSERT_EQ(kept.size(), shapes.size());
  for (std::size_t i = 0; i < kept.size(); ++i)
    EXPECT_EQ(shape(*kept[i]) + " " + std::string(kept[i]->direction()->name()), shapes[i]);
  EXPECT_EQ(held->priority, 7);
}

// A list that held nothing (the cycle end's, after the hints took the last
// one): each swap move takes the next combination of the finder's own list
// that nobody holds, in order, past one the caller still holds, then a new
// one once none is left.
TEST(MatchAllocation, SwapMovesIntoAnEmptyListTakeTheNextUnheldCombination) {
  Board board({"RRGRB", "GBRGY", "RGBYR", "YRBRG"});
  CombinationList first = board.moves();
  ASSERT_GE(first.size(), 3u);
  std::vector<const Combination*> made;
  for (const auto& move : first) made.push_back(move.get());
  const std::shared_ptr<Combination> held = first[1];
  held->priority = 7;
  const std::string heldShape = shape(*held);
  first.clear();

  board.finder->recycleCombinations();
  GameStone* stone = board.stone(2, 0);
  CombinationList out;
  const std::size_t takes = made.size();
  for (std::size_t i = 0; i < takes; ++i) {
    CombinationFinder::SideList horizontal{board.stone(0, 0), board.stone(1, 0)};
    CombinationFinder::SideList vertical;
    ASSERT_TRUE(board.finder->takeSwapLists(stone, horizontal, vertical, nullptr, out)) << i;
  }
  // Too short on both axes: nothing taken.
  CombinationFinder::SideList one{board.stone(1, 0)};
  CombinationFinder::SideList none;
  EXPECT_FALSE(board.finder->takeSwapLists(stone, one, none, nullptr, out));

  ASSERT_EQ(out.size(), takes);
  std::vector<const Combination*> expected = made;
  expected.erase(expected.begin() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(out[i].get(), expected[i]) << i;
  // The last one is new: the held one stays the caller's.
  EXPECT_EQ(std::count(made.begin(), made.end(), out.back().get()), 0);
  for (const auto& move : out) {
    EXPECT_EQ(move->stone(), stone);
    ASSERT_NE(move->horizontal(), nullptr);
    EXPECT_EQ(*move->horizontal(), (Combination::StoneList{board.stone(0, 0), board.stone(1, 0)}));
    EXPECT_EQ(move->vertical(), nullptr);
  }
  EXPECT_EQ(held->priority, 7);
  EXPECT_EQ(shape(*held), heldShape);
}

// Walks under a rule that takes any stone list a stand-in for a stone that
// explodes later. Once no held result lists it, a later search drops it (its
// memory recycled), so they do not pile up; a result still held keeps its
// own.
TEST(MatchAllocation, StandInsOfDroppedResultsDoNotPileUp) {
  struct AnyStone : directionRules::IDirectionRule {
    bool check(GameStone*, GameStone* next, const StoneType*) override { return next != nullptr; }
  } any;
  Board board({"RR*GBYRGBYRGBYRG", "GBYRGBYRGBYRGBYR"});
  board.stone(2, 0)->setLevel(1);
  ASSERT_TRUE(board.stone(2, 0)->isDelayedExplosion());
  const auto stones = board.stones();
  auto standInOf = [&board](const CombinationList& found) -> const GameStone* {
    for (const auto& combination : found)
      for (const GameStone* stone : *combination->stones())
        if (stone != board.stone(stone->posX(), stone->posY())) return stone;
    return nullptr;
  };
  // Each round starts a search (findAll) and then lists the stand-in.
  CombinationList held;
  board.finder->findAll(stones);
  board.finder->find(board.stone(0, 0), nullptr, &any, held);
  const GameStone* kept = standInOf(held);
  ASSERT_NE(kept, nullptr);

  CombinationList result;
  auto round = [&] {
    board.finder->findAll(stones);
    result.clear();
    board.finder->find(board.stone(0, 0), nullptr, &any, result);
  };
  // Each round's stand-in stays until the next round has started.
  round();
  round();
  const std::size_t warm = board.finder->standInCount();
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(board.finder->standInCount(), warm);
  ASSERT_NE(standInOf(result), nullptr);
  EXPECT_NE(standInOf(result), kept);
  // Still the stand-in it was: the sanitizers would catch a reused block.
  EXPECT_EQ(kept->stoneType(), StoneType::EMPTY);
  EXPECT_EQ(at(kept), "2,0");
}

// A finder that goes away leaves the combinations nobody else holds for the
// next one, emptied of what their last use set; one still held stays its
// holder's.
TEST(MatchAllocation, ANewFinderTakesTheCombinationsAnOldOneLeft) {
  const std::vector<std::string> rows = {"RRGRB", "GBRGY", "RGBYR", "YRBRG"};
  std::vector<std::string> shapes;
  std::vector<const Combination*> left;
  std::shared_ptr<Combination> held;
  {
    Board first(rows);
    CombinationList one = first.moves();
    CombinationList two = first.moves();
    ASSERT_FALSE(one.empty());
    for (const auto& move : one) shapes.push_back(shape(*move) + " " + std::string(move->direction()->name()));
    for (const CombinationList* list : {&one, &two}) {
      for (const auto& move : *list) {
        move->isSuper(true);
        move->priority = 7;
        move->subType("used");
        left.push_back(move.get());
      }
    }
    held = two.back();
  }
  Board second(rows);
  const CombinationList moves = second.moves();
  ASSERT_EQ(moves.size(), shapes.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Combination& move = *moves[i];
    EXPECT_NE(std::find(left.begin(), left.end(), &move), left.end()) << i;
    EXPECT_NE(&move, held.get());
    EXPECT_EQ(shape(move) + " " + std::string(move.direction()->name()), shapes[i]);
    EXPECT_FALSE(move.isSuper());
    EXPECT_EQ(move.priority, 0);
    EXPECT_FALSE(move.subType().has_value());
  }
  EXPECT_EQ(held->priority, 7);
}

// A busy board's finder makes a few hundred combinations while the hints
// hold them; its list of them goes to the next board's finder whatever its
// size, so that finder lists as many without a block, each combination
// emptied as new.
TEST(MatchAllocation, TheNextFinderListsABusyBoardsCombinationsWithoutGrowingItsList) {
  constexpr std::size_t BUSY = 300;  // past the room common spare lists keep
  std::vector<std::shared_ptr<Combination>> held;
  held.reserve(BUSY);
  std::vector<const Combination*> first;
  {
    CombinationFinder finder;
    for (std::size_t i = 0; i < BUSY; ++i) {
      held.push_back(finder.makeCombination(nullptr, Direction::LEFT, nullptr, nullptr));
      held.back()->priority = 5;
      first.push_back(held.back().get());
    }
    held.clear();
  }
  CombinationFinder next;
  const long before = allocations.load();
  for (std::size_t i = 0; i < BUSY; ++i) held.push_back(next.makeCombination(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(allocations.load() - before, 0);
  std::vector<const Combination*> again;
  for (const auto& combination : held) {
    EXPECT_EQ(combination->priority, 0);
    EXPECT_EQ(combination->direction(), nullptr);
    again.push_back(combination.get());
  }
  std::sort(first.begin(), first.end());
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, first);
}

}  // namespace
