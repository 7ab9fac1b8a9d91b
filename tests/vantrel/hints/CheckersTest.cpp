/*
 * Checks the hint machinery piece by piece on hand-built stones and moves, with no level loaded. A
 * candidate move is first filtered, then filed with the first checker that accepts it, and later
 * handed out by queue position or by weight; the tests take these stages separately and pin the
 * tie-breaks in each. Draws are either scripted, so the expected index can be worked out by hand,
 * or seeded, and then the result is compared with the sorter's own full sort. Moves receive bare
 * pointers to their stones, so each test holds the stones in shared pointers of its own while the
 * moves are in use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/errors/Error.h"
#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "support/ErrorText.h"
#include "vantrel/domain/BehaviorConfig.h"
#include "vantrel/domain/BehaviorData.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "foundation/misc/ArrayUtils.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/misc/sort/PrioritedCombinationSorter.h"
#include "vantrel/misc/sort/TypeCombinationCheckerQueueSorter.h"
#include "vantrel/game/unitTest/behaviorPatterns/TestData.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/RandomBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"

namespace hintstest {
namespace {

using namespace vantrel::game;
using unitTest::behaviorPatterns::HintsManager;
using unitTest::behaviorPatterns::TestData;
using namespace unitTest::behaviorPatterns::typeCheckers;

std::shared_ptr<GameStone> stone(int x, int y, const StoneType* kind = StoneType::RED) {
  return std::make_shared<GameStone>(kind, x, y);
}

// Builds a move with a centre stone only, without stone lists. The centre may be null, which the
// priority test uses for a move that must never win.
std::shared_ptr<Combination> move(GameStone* centre, int priority = 0) {
  auto combination = std::make_shared<Combination>(centre, nullptr, nullptr, nullptr);
  combination->priority = priority;
  return combination;
}

// Hands out the draws it was given, in order.
class Scripted : public TypeCombinationChecker {
 public:
  int randomInt(int max) override {
    // The bound of each draw is recorded because it equals the sum of the priorities, which lets a
    // test check that sum as well as the pick. A draw beyond the script makes at() throw, so an
    // unexpected extra draw cannot pass unnoticed.
    maxima.push_back(max);
    return draws.at(next++);
  }
  std::vector<int> draws;
  std::vector<int> maxima;
  std::size_t next = 0;
};

TEST(TypeCombinationChecker, MaxPriorityTakesTheLastOfTheHighestAndZeroWhenAllAreNegative) {
  auto a = stone(0, 0);
  struct Case {
    std::vector<int> priorities;
    int index;
  };
  // The expected indexes fit a scan that starts at index 0 with a maximum of 0 and moves on when a
  // priority is equal or higher. {5, 7, 7} ends on the second 7, {0, -1, 0} on the last 0, and in
  // {-3, -1, -2} nothing reaches 0, so the index stays 0 although -1 is the highest.
  for (const Case& c : std::vector<Case>{{{5, 7, 7}, 2}, {{7, 5, 5}, 0}, {{-3, -1, -2}, 0}, {{0, -1, 0}, 2}}) {
    TypeCombinationChecker checker;
    for (int p : c.priorities) checker.addCombination(move(a.get(), p));
    EXPECT_EQ(checker.getIndexMaxPriority(), c.index) << ::testing::PrintToString(c.priorities);
  }
  // A move without a stone is never the answer.
  TypeCombinationChecker checker;
  checker.addCombination(move(a.get(), 1));
  checker.addCombination(move(nullptr, 9));
  EXPECT_EQ(checker.getIndexMaxPriority(), 0);
}

TEST(TypeCombinationChecker, RandomPickWalksToTheFirstRunningSumAtLeastTheDraw) {
  auto a = stone(0, 0);
  // Three moves of priority 0 become 1 each: sum 3, draws 0 to 2.
  for (auto [draw, index] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}}) {
    // The running sums are 1, 2 and 3. Draws 0 and 1 both stop at the first move, since 1 is at
    // least either of them, and draw 2 stops at the second. The third move would need a draw of 3,
    // so the first one has two of the three chances.
    Scripted checker;
    for (int i = 0; i < 3; ++i) checker.addCombination(move(a.get()));
    checker.draws = {draw};
    EXPECT_EQ(checker.getIndexRandom(), index) << "draw " << draw;
    EXPECT_EQ(checker.maxima, std::vector<int>{3});
  }
  // Each call raises what stays filed by one.
  Scripted checker;
  // Switches getCombination from the highest priority to the random pick, which is the path that
  // raises priorities and asks for a draw.
  checker.prioritySelect(false);
  for (int i = 0; i < 3; ++i) checker.addCombination(move(a.get(), 4));
  checker.draws = {0, 0};
  auto first = checker.getCombination();
  auto second = checker.getCombination();
  ASSERT_EQ(checker.combinations().size(), 1u);
  EXPECT_EQ(checker.combinations()[0]->priority, 6);
  // Three moves of 4 are raised to 5 and sum to 15. The picked one leaves the checker, the other
  // two go to 6 and sum to 12, and the one left at the end keeps its 6.
  EXPECT_EQ(checker.maxima, (std::vector<int>{15, 12}));
  // An empty checker answers with null instead of drawing from an empty range.
  EXPECT_EQ(TypeCombinationChecker().getCombination(), nullptr);
}

TEST(TypeCombinationChecker, DistanceIsCutToAnInteger) {
  auto centre = stone(3, 3);
  auto combination = move(centre.get());
  struct Case {
    int x, y, distance;
  };
  // The distance is the straight line with its fraction dropped, not rounded: from 3,3 to 5,5 it
  // is 2.83 and gives 2. The step to 0,7 is a 3-4-5 triangle and gives exactly 5.
  for (const Case& c : std::vector<Case>{{4, 4, 1}, {3, 3, 0}, {5, 5, 2}, {3, 6, 3}, {0, 7, 5}})
    EXPECT_EQ(TypeCombinationChecker::getDistance(*stone(c.x, c.y), *combination), c.distance) << c.x << "," << c.y;
}

// Goal stones are the red ones; the real board's colour counts are given.
class RedGoals : public GoalPriorityUtils {
 public:
  bool checkStone(GameStone* s) override { return s != nullptr && s->getStoneType() == StoneType::RED; }
  bool checkGoal(GameStone* s) override { return checkStone(s); }
  // Only the light cell key is told apart; any other key reads the dark count. Both counts stay 0
  // unless a test sets them.
  int getValue(std::string_view key) override { return key == "colorCell1" ? light : dark; }
  int light = 0;
  int dark = 0;
};

TEST(GoalPriorityUtils, StonePriorityByGoalMobilityAndLevel) {
  RedGoals goals;
  // A free goal stone is worth 30 and a netted one 10, until the total level reaches 20: a net of
  // 18 makes 19 and still gives 10, a net of 19 makes 20 and gives 1, the same as a stone that is
  // no goal.
  struct Case {
    const StoneType* kind;
    int net;
    int priority;
  };
  // Level 1 plus the net: total 20 and 19.
  for (const Case& c : std::vector<Case>{{StoneType::RED, 0, 30}, {StoneType::RED, 19, 1}, {StoneType::RED, 18, 10},
                                         {StoneType::RED, 1, 10}, {StoneType::BLUE, 0, 1}, {StoneType::BLUE, 5, 1}}) {
    auto s = stone(0, 0, c.kind);
    s->netLevel = c.net;
    EXPECT_EQ(goals.stonePriority(s.get()), c.priority) << s->debugInfoString() << " net " << c.net;
  }
  // The square effect outweighs the colour here: this blue stone is no goal, yet it counts 20 and
  // not 1. The sum below adds the three kinds of stone without any further weighting.
  auto square = std::make_shared<GameStone>(StoneType::BLUE, 0, 0, StoneEffect::SQUARE);
  EXPECT_EQ(goals.stonePriority(square.get()), GoalPriorityUtils::SQUARE_STONE_PRIORITY);
  EXPECT_EQ(goals.getStonesPriority({stone(0, 0), stone(1, 0, StoneType::BLUE), square}), 30 + 1 + 20);
}

TEST(GoalPriorityUtils, BonusPriorityWhenAStoneOfTheCombinationCarriesABonus) {
  auto plain = stone(0, 0);
  auto line = std::make_shared<GameStone>(StoneType::RED, 1, 0, StoneEffect::VERTICAL);
  // The lists are passed by address, so they are named locals declared ahead of the combinations
  // that use them.
  Combination::StoneList stones{plain.get(), line.get()};
  Combination withBonus(plain.get(), nullptr, &stones, nullptr);
  Combination::StoneList plainOnly{plain.get()};
  Combination without(plain.get(), nullptr, &plainOnly, nullptr);
  EXPECT_EQ(GoalPriorityUtils::bonusPriority(withBonus), 50);
  EXPECT_EQ(GoalPriorityUtils::bonusPriority(without), 0);
}

TEST(RandomBehavior, AddsBlockersHitAndAThirdOfTheRow) {
  RandomBehavior behavior;
  auto centre = stone(2, 7);
  auto netted = stone(1, 7);
  netted->netLevel = 1;
  auto sanded = stone(3, 7);
  sanded->sandLevel = 1;
  auto combination = move(centre.get());
  // With nothing exploded only the row counts: the centre is in row 7, and 7 / 3 is cut to 2.
  EXPECT_TRUE(behavior.check(*combination, {}));
  EXPECT_EQ(combination->priority, 2);
  // Starting again from 0 keeps the next result apart from the first. The netted and the sanded
  // stone add 1 each to the row's 2, which makes 4; the bare stone at 0,7 adds nothing.
  combination->priority = 0;
  EXPECT_TRUE(behavior.check(*combination, {netted, sanded, stone(0, 7)}));
  EXPECT_EQ(combination->priority, 4);
}

// The manager without a level: its sixteen checkers, nothing to analyse.
struct Manager {
  Manager() {
    // The checkers exist only after this call, so the goal helper has to be handed out afterwards.
    // It is a plain pointer to a member of this struct, shared by all the checkers.
    hints.initilize();
    for (const auto& checker : hints.checkers()) checker->goalUtils(&goals);
  }
  // Finds a checker by its type number, not by its place in the list. A type that is not
  // registered throws, so a mistyped number ends the test with a clear message.
  TypeCombinationChecker& ofType(int type) {
    for (const auto& checker : hints.checkers())
      if (checker->type() == type) return *checker;
    throw std::logic_error("no checker of type " + std::to_string(type));
  }
  HintsManager hints;
  RedGoals goals;
};

TEST(HintsManager, RegistersTheCheckersInClassificationOrderWithTheirQueuePositions) {
  Manager m;
  std::vector<std::pair<int, int>> seen;
  for (const auto& checker : m.hints.checkers()) seen.emplace_back(checker->type(), checker->queueSelect);
  // Each pair is a type and its queue position, listed in the order in which the checkers are
  // asked. The two orders differ: type 16 is asked second but comes last in the queue, and type 4
  // is asked last but stands at 15.
  const std::vector<std::pair<int, int>> expected{{13, 1}, {16, 16}, {6, 2},   {1, 3},   {17, 4},  {15, 5},
                                                  {7, 6},  {9, 7},   {14, 8},  {5, 9},   {2, 10},  {8, 11},
                                                  {12, 12}, {3, 13}, {11, 14}, {4, 15}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(m.hints.typeSelect(), HintsManager::QUEUE_SELECT);
}

TEST(HintsManager, ClassificationTakesTheFirstCheckerThatAccepts) {
  Manager m;
  LevelCounter after;
  auto centre = stone(2, 2, StoneType::BLUE);
  auto chest = stone(2, 3, StoneType::CHEST);
  auto red = stone(2, 4);
  auto combination = move(centre.get());
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<GameStone>> exploded;
    int light;
    int type;
  };
  const std::vector<Case> cases{
      {"a chest that is no goal", {chest}, 0, 7},
      {"a goal stone beside a chest", {chest, red}, 0, 1},
      {"coloured cells before the goal stone", {red}, 1, 13},
      {"nothing else", {stone(0, 0, StoneType::BLUE)}, 0, 4},
  };
  for (const Case& c : cases) {
    // The counter is shared by all the cases, so it is written each time; otherwise the 1 of the
    // third case would carry over into the last. With that 1 the red stone goes to type 13, which
    // is asked before type 1, while the same stone with a count of 0 goes to type 1.
    after.setCounterValue("colorCell1", c.light);
    EXPECT_EQ(m.hints.getBehaviorType(*combination, c.exploded, &after), c.type) << c.what;
  }
}

TEST(HintsManager, QueueSelectionFollowsTheQueuePositions) {
  Manager m;
  auto a = stone(0, 0);
  auto randomMove = move(a.get());
  auto antiMove = move(a.get());
  // The move for the later queue position is filed first, so the result cannot come from the
  // filing order: type 4 stands at 15 and type 16 at 16. Each pick takes its move out, and the
  // third call therefore finds nothing.
  m.ofType(16).addCombination(antiMove);
  m.ofType(4).addCombination(randomMove);
  auto first = m.hints.getCombinationNext();
  EXPECT_EQ(first, randomMove);
  EXPECT_EQ(first->checkerType, 4);
  auto second = m.hints.getCombinationNext();
  EXPECT_EQ(second, antiMove);
  EXPECT_EQ(second->checkerType, 16);
  EXPECT_EQ(m.hints.getCombinationNext(), nullptr);
}

// Seeded queue positions with many ties: each pick comes from the checker
// the queue sorter's own sort of the checkers puts first among those that
// hold a move.
TEST(HintsManager, TheQueuePickTakesWhatTheQueueSortersOwnSortPutsFirst) {
  vantrel::game::generators::RandomGenerator draws;
  draws.initSeed(5);
  auto a = stone(0, 0);
  for (int round = 0; round < 8; ++round) {
    HintsManager hints;
    const int count = 3 + draws.nextInt(20);
    for (int i = 0; i < count; ++i) {
      auto checker = std::make_shared<TypeCombinationChecker>();
      // The highest-priority pick draws nothing.
      checker->prioritySelect(true);
      hints.addChecker(checker, draws.nextInt(4));
      for (int n = draws.nextInt(3); n > 0; --n) checker->addCombination(move(a.get(), draws.nextInt(5)));
    }
    for (;;) {
      // Sorting a copy leaves the manager's own list in its registration order, on which the
      // outcome of ties may rest. The expected move is worked out before the real pick, because
      // that pick removes it from its checker.
      HintsManager::CheckerList sorted = hints.checkers();
      vantrel::misc::sort::TypeCombinationCheckerQueueSorter<TypeCombinationChecker> sorter;
      vantrel::misc::ArrayUtils::sortArray(sorted, sorter);
      const auto holder = std::find_if(sorted.begin(), sorted.end(),
                                       [](const auto& checker) { return !checker->combinations().empty(); });
      const std::shared_ptr<Combination> expected =
          holder == sorted.end() ? nullptr : (*holder)->combinations()[static_cast<std::size_t>((*holder)->getIndexMaxPriority())];
      // The checkers are emptied one pick at a time, so every round also covers queues in which
      // some holders have run dry. The last comparison is null against null and ends the loop.
      const std::shared_ptr<Combination> picked = hints.getQueueCombination();
      ASSERT_EQ(picked, expected) << "round " << round;
      if (!picked) break;
    }
  }
}

TEST(HintsManager, FindByRandomWalksTheWeightsUpToTheDraw) {
  auto weighted = [](std::vector<int> weights) {
    HintsManager::CheckerList list;
    for (int w : weights) {
      auto checker = std::make_shared<TypeCombinationChecker>();
      checker->weight = w;
      list.push_back(checker);
    }
    return list;
  };
  // 250, 0 and 750 sorted by weight: 0, 250, 750.
  auto sorted = weighted({0, 250, 750});
  struct Case {
    int draw;
    int index;
  };
  // The running sums are 0, 250 and 1000, and the first one that is at least the draw wins. Draw 0
  // therefore lands on the checker of weight 0, 250 still belongs to the second and 251 to the
  // third; a draw beyond the total falls to the last.
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {250, 1}, {251, 2}, {1000, 2}, {5000, 2}})
    EXPECT_EQ(HintsManager::findByRandom(c.draw, sorted), sorted[static_cast<std::size_t>(c.index)]) << c.draw;
  auto even = weighted({1000, 1000});
  int first = 0;
  for (int draw = 0; draw < 2000; ++draw) first += HintsManager::findByRandom(draw, even) == even[0] ? 1 : 0;
  // Draws 0 to 1000 inclusive go to the first of two equal weights, which is 1001 of the 2000, and
  // 1001 to 1999 go to the second.
  EXPECT_EQ(first, 1001);
  EXPECT_EQ(HintsManager::findByRandom(0, {}), nullptr);
}

TEST(HintsManager, RandomSelectionWeighsTheCheckersThatHoldMoves) {
  Manager m;
  auto a = stone(0, 0);
  m.hints.setWeight({std::make_shared<vantrel::domain::BehaviorData>(4, 0.0),
                     std::make_shared<vantrel::domain::BehaviorData>(1, 0.5)},
                    HintsManager::RANDOM_SELECT, true);
  // Weights are the given shares times 1000, so 0.5 becomes 500. Type 13 is not in the list and
  // ends at 0, just like type 4, which is listed with 0.0.
  EXPECT_EQ(m.ofType(1).weight, 500);
  EXPECT_EQ(m.ofType(4).weight, 0);
  EXPECT_EQ(m.ofType(13).weight, 0);
  auto goalMove = move(a.get());
  m.ofType(1).addCombination(goalMove);
  // Only one checker holds a move: it is chosen whatever the draw.
  auto chosen = m.hints.getCombinationNext();
  EXPECT_EQ(chosen, goalMove);
  EXPECT_EQ(chosen->checkerType, 1);
  EXPECT_EQ(m.hints.getCombinationNext(), nullptr);
}

// Builds a move with its own list of stones, the first bonusStones of which carry a bomb. The move
// gets only bare pointers, so the caller's keep and lists own the stones and the list. Each list
// sits behind a unique_ptr so that its address stays the same when the outer vector grows.
std::shared_ptr<Combination> filed(GameStone* centre, bool super, int bonusStones, int stones,
                                   std::vector<std::shared_ptr<GameStone>>& keep,
                                   std::vector<std::unique_ptr<Combination::StoneList>>& lists) {
  auto list = std::make_unique<Combination::StoneList>();
  for (int i = 0; i < stones; ++i) {
    auto s = std::make_shared<GameStone>(StoneType::RED, i, 0, i < bonusStones ? StoneEffect::BOMB : nullptr);
    keep.push_back(s);
    list->push_back(s.get());
  }
  auto combination = std::make_shared<Combination>(centre, nullptr, list.get(), nullptr);
  combination->isSuper(super);
  lists.push_back(std::move(list));
  return combination;
}

TEST(HintsManager, MoreThanTwentyFiveCandidatesKeepTheLowestByThePrioritisedOrder) {
  HintsManager hints;
  auto a = stone(0, 0);
  std::vector<std::shared_ptr<GameStone>> keep;
  std::vector<std::unique_ptr<Combination::StoneList>> lists;
  HintsManager::CombinationList all;
  // 24 plain moves of 3 stones, then a super, a bonus move and a plain
  // move of 4 stones: the super one is dropped.
  auto super = filed(a.get(), true, 0, 3, keep, lists);
  auto bonus = filed(a.get(), false, 1, 3, keep, lists);
  auto four = filed(a.get(), false, 0, 4, keep, lists);
  all.push_back(super);
  all.push_back(bonus);
  all.push_back(four);
  // These bring the total to 26, one above the limit, so exactly one move has to go. The three
  // special moves stand at the front, which means their places at the end of the result can come
  // only from the sort.
  for (int i = 0; i < 23; ++i) all.push_back(filed(a.get(), false, 0, 3, keep, lists));
  ASSERT_EQ(all.size(), 26u);
  auto kept = hints.filterCombinations(all);
  ASSERT_EQ(kept.size(), 25u);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), super), 0);
  EXPECT_EQ(kept[24], bonus);
  EXPECT_EQ(kept[23], four);
  // 25 or fewer pass as found.
  all.erase(all.begin());
  // Without the super move 25 are left, and the list comes back unsorted, with the bonus move
  // still in front.
  EXPECT_EQ(hints.filterCombinations(all), all);
}

// Seeded lists with many ties: the kept moves and their order are those of
// the sorter's own sort over the moves.
TEST(HintsManager, TheFilterKeepsWhatTheSortersOwnSortKeeps) {
  HintsManager hints;
  auto a = stone(0, 0);
  std::vector<std::shared_ptr<GameStone>> keep;
  std::vector<std::unique_ptr<Combination::StoneList>> lists;
  vantrel::game::generators::RandomGenerator draws;
  draws.initSeed(3);
  for (int round = 0; round < 12; ++round) {
    HintsManager::CombinationList all;
    // The count starts at 26 so that every round is above the limit and really goes through the
    // sort.
    const int count = 26 + draws.nextInt(40);
    for (int i = 0; i < count; ++i)
      all.push_back(filed(a.get(), draws.nextInt(5) == 0, draws.nextInt(3), 3 + draws.nextInt(3), keep, lists));
    HintsManager::CombinationList expected = all;
    vantrel::misc::sort::PrioritedCombinationSorter sorter;
    // Both lists share the same move objects, so the comparison is by identity: two equally ranked
    // moves that change places would fail it. That is why the expected order comes from the same
    // sort routine and not from another one.
    vantrel::misc::ArrayUtils::sortArray(expected, sorter);
    expected.resize(HintsManager::MAXIMUM_COMBINATIONS);
    EXPECT_EQ(hints.filterCombinations(all), expected) << "round " << round;
  }
}

TEST(TestData, AppliesKnownKeysAndRefusesAnUnknownOne) {
  TestData data;
  EXPECT_EQ(data.typeWeight(15), 1.0);
  EXPECT_FALSE(data.ckQueue);
  data.apply(vantrel::misc::JsonCodec::jsonDecode(
      R"({"type15":0.25,"type3Result":4,"ckQueue":true,"winCount":"7","avgComplete":0.5,"type2":""})"));
  EXPECT_EQ(data.typeWeight(15), 0.25);
  // Results are stored from index 0, so type 3 is found at index 2. The win count is given as text
  // and still arrives as a number.
  EXPECT_EQ(data.typeResult[2], 4.0);
  EXPECT_TRUE(data.ckQueue);
  EXPECT_EQ(data.winCount, 7);
  EXPECT_EQ(data.avgComplete, 0.5);
  EXPECT_EQ(data.typeWeight(2), 1.0);
  // The type numbers 18 and 0 are out of range, and 07 is refused although 7 is a type, so the key
  // has to match its plain spelling.
  for (const char* key : {"type18", "type0", "speed", "type07"}) {
    TestData other;
    foundation::Value block = foundation::Value::map();
    block.set("ckPriority", true);
    block.set(key, 1);
    try {
      other.apply(block);
      ADD_FAILURE() << key;
    } catch (const foundation::errors::Error& error) {
      EXPECT_EQ(std::string(error.what()), std::string("Error parse unit data key:") + key);
    }
    // Keys are applied one after another and nothing is rolled back: what was set before the
    // unknown key stays set after the error.
    EXPECT_TRUE(other.ckPriority) << "set before the bad key";
  }
  TestData untouched;
  // A null value and an empty map are both accepted and leave the defaults as they are.
  untouched.apply(foundation::Value());
  untouched.apply(foundation::Value::map());
  EXPECT_EQ(untouched.typeWeight(4), 1.0);
}

TEST(BehaviorData, KeepsThePercentageTimesAThousand) {
  EXPECT_EQ(vantrel::domain::BehaviorData(15, 0.25).percent(), 250);
  EXPECT_EQ(vantrel::domain::BehaviorData(4, 1.0).percent(), 1000);
  const auto& configs = vantrel::domain::BehaviorConfig::CONFIGS();
  ASSERT_EQ(configs.size(), 16u);
  EXPECT_EQ(configs.front().typeBehavior(), 1);
  EXPECT_EQ(configs.back().typeBehavior(), 4);
  // No default entry exists for type 12, although the manager does register a checker of that
  // type.
  for (const auto& config : configs) EXPECT_NE(config.typeBehavior(), 12);
}

}  // namespace
}  // namespace hintstest
