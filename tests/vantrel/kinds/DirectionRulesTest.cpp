/*
 * Checks the yes/no answers of the direction rules, each of which is asked whether a line may go
 * on from a previous stone to the next one. The tests build bare stones, change one property at a
 * time and call check(previous, next, line type), so a changed answer points at that property.
 * Most rules keep nothing between calls, but the line selector counts swirls and the goal rule has
 * to be given its goal checker before the first call. Null stones and null types are passed on
 * purpose, to fix which arguments a rule may ignore.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/errors/IllegalOperationError.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/directionRules/RULE_ANY.h"
#include "vantrel/game/directionRules/RULE_ANY_TYPE.h"
#include "vantrel/game/directionRules/RULE_DESTRUCTIBLE.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/directionRules/RULE_GOALL.h"
#include "vantrel/game/directionRules/RULE_LINE_SELECTOR.h"
#include "vantrel/game/directionRules/RULE_NO_EMTY.h"
#include "vantrel/game/directionRules/RULE_RANDOM_STONES.h"
#include "vantrel/game/directionRules/RULE_REGULAR.h"
#include "vantrel/game/directionRules/RULE_SKIP_DESTRUCTABLE.h"
#include "vantrel/game/directionRules/RULE_TYPE_RANDOM.h"
#include "vantrel/game/selector/DESTRUCTIBLE.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

using namespace vantrel::game;
using namespace vantrel::game::directionRules;

namespace {

// The caller owns the stone, while the rules take raw pointers. A temporary such as
// stoneOf(t).get() inside an EXPECT line stays alive until that whole statement ends, which is
// long enough for the check.
GameStonePtr stoneOf(const StoneType* type) { return std::make_shared<GameStone>(type, 0, 0); }

// One row of a table test: prev and next alter a fresh pair of stones before the rule sees them.
// They are plain function pointers, so a row may use a lambda only if it captures nothing.
struct Case {
  const char* what;
  void (*prev)(GameStone&);
  void (*next)(GameStone&);
  bool expected;
};

// Fills the side of a row that stays unaltered, so the loop can call both pointers without a null
// test.
void nothing(GameStone&) {}

}  // namespace

TEST(DirectionRules, AnyAcceptsEverything) {
  RULE_ANY rule;
  // Both stones may be null here; the call below leaves out the line type instead, so this rule
  // needs none of its arguments.
  EXPECT_TRUE(rule.check(nullptr, nullptr, StoneType::RED));
  auto s = stoneOf(StoneType::GHOST);
  EXPECT_TRUE(rule.check(s.get(), s.get(), nullptr));
}

TEST(DirectionRules, EqualTypeFindsRealMatches) {
  // Sand blocks the match from either side. An ink element is a threshold and not a flag: level 1
  // still matches and level 2 does not, on either stone. A net leaves the match intact.
  const Case cases[] = {
      {"plain", nothing, nothing, true},
      {"next locked for combinations", nothing, [](GameStone& s) { s.lockCombination = true; }, false},
      {"next level 0", nothing, [](GameStone& s) { s.setLevel(0); }, false},
      {"next in amber", nothing, [](GameStone& s) { s.amberLevel = 1; }, false},
      {"next in sand", nothing, [](GameStone& s) { s.sandLevel = 1; }, false},
      {"previous in sand", [](GameStone& s) { s.sandLevel = 1; }, nothing, false},
      {"next ink element 1", nothing, [](GameStone& s) { s.inkElementLevel = 1; }, true},
      {"next ink element 2", nothing, [](GameStone& s) { s.inkElementLevel = 2; }, false},
      {"previous ink element 1", [](GameStone& s) { s.inkElementLevel = 1; }, nothing, true},
      {"previous ink element 2", [](GameStone& s) { s.inkElementLevel = 2; }, nothing, false},
      {"next under a net", nothing, [](GameStone& s) { s.netLevel = 1; }, true},
  };
  for (const Case& c : cases) {
    // New stones for each row keep one row's changes from leaking into the next.
    auto prev = stoneOf(StoneType::RED), next = stoneOf(StoneType::RED);
    c.prev(*prev);
    c.next(*next);
    EXPECT_EQ(RULE_EQUAL_TYPE::instance->check(prev.get(), next.get(), StoneType::RED), c.expected) << c.what;
  }
  auto red = stoneOf(StoneType::RED), blue = stoneOf(StoneType::BLUE);
  // The previous stone fits the line type, so the refusal comes from the next stone's colour.
  EXPECT_FALSE(RULE_EQUAL_TYPE::instance->check(red.get(), blue.get(), StoneType::RED));
  auto random = stoneOf(StoneType::RANDOM);
  // Equal types are not enough: two RANDOM stones on a RANDOM line are still refused.
  EXPECT_FALSE(RULE_EQUAL_TYPE::instance->check(random.get(), stoneOf(StoneType::RANDOM).get(), StoneType::RANDOM));
  EXPECT_FALSE(RULE_EQUAL_TYPE::instance->check(red.get(), stoneOf(StoneType::GHOST).get(), StoneType::GHOST));
}

TEST(DirectionRules, CraftLinesCompareNeighbourLevels) {
  auto a = stoneOf(StoneType::CRAFT), b = stoneOf(StoneType::CRAFT);
  a->setLevel(2);
  b->setLevel(2);
  // Stops the test if a level 2 CRAFT stone cannot match at all, since the checks below would then
  // say nothing about comparing levels.
  ASSERT_TRUE(b->canMatch());
  EXPECT_TRUE(RULE_EQUAL_TYPE::instance->check(a.get(), b.get(), StoneType::CRAFT));
  EXPECT_TRUE(RULE_ANY_TYPE::instance->check(a.get(), b.get(), StoneType::CRAFT));
  // Levels are now 2 and 1, and this difference alone turns both rules from true to false.
  b->setLevel(1);
  EXPECT_FALSE(RULE_EQUAL_TYPE::instance->check(a.get(), b.get(), StoneType::CRAFT));
  EXPECT_FALSE(RULE_ANY_TYPE::instance->check(a.get(), b.get(), StoneType::CRAFT));
  // Levels matter only on a line of CRAFT.
  auto r1 = stoneOf(StoneType::RED), r2 = stoneOf(StoneType::RED);
  // Only r1 is raised to level 2, so the two stones differ in level and must still match on a RED
  // line.
  r1->setLevel(2);
  EXPECT_TRUE(RULE_EQUAL_TYPE::instance->check(r1.get(), r2.get(), StoneType::RED));
}

TEST(DirectionRules, AnyTypeIgnoresColours) {
  auto red = stoneOf(StoneType::RED);
  for (const StoneType* t : StoneType::regularsTypes())
    EXPECT_TRUE(RULE_ANY_TYPE::instance->check(red.get(), stoneOf(t).get(), StoneType::RED)) << t->name();
  // Ignoring colours does not mean taking any stone: a GHOST is refused, and so is a regular stone
  // in amber.
  EXPECT_FALSE(RULE_ANY_TYPE::instance->check(red.get(), stoneOf(StoneType::GHOST).get(), StoneType::RED));
  auto amber = stoneOf(StoneType::BLUE);
  amber->amberLevel = 1;
  EXPECT_FALSE(RULE_ANY_TYPE::instance->check(red.get(), amber.get(), StoneType::RED));
  // Level 0 and locks are no concern of this rule.
  auto locked = stoneOf(StoneType::BLUE);
  // The same lock makes RULE_EQUAL_TYPE refuse a stone, so the two rules cannot be swapped freely.
  locked->lockCombination = true;
  EXPECT_TRUE(RULE_ANY_TYPE::instance->check(red.get(), locked.get(), StoneType::RED));
}

TEST(DirectionRules, PlaceholderRules) {
  RULE_RANDOM_STONES randomStones;
  RULE_TYPE_RANDOM typeRandom;
  auto r1 = stoneOf(StoneType::RANDOM), r2 = stoneOf(StoneType::RANDOM), red = stoneOf(StoneType::RED);
  EXPECT_TRUE(randomStones.check(r1.get(), r2.get(), StoneType::RANDOM));
  EXPECT_FALSE(randomStones.check(r1.get(), red.get(), StoneType::RANDOM));
  // Two stones of one type do not satisfy this rule; both must be RANDOM.
  EXPECT_FALSE(randomStones.check(red.get(), stoneOf(StoneType::RED).get(), StoneType::RED));
  // Ink element level 1 is already refused here, although RULE_EQUAL_TYPE lets it pass.
  r2->inkElementLevel = 1;
  EXPECT_FALSE(randomStones.check(r1.get(), r2.get(), StoneType::RANDOM));
  // Clearing the ink first makes the sand on r1 the only possible cause of the next refusal.
  r2->inkElementLevel = 0;
  r1->sandLevel = 1;
  EXPECT_FALSE(randomStones.check(r1.get(), r2.get(), StoneType::RANDOM));

  // This rule judges the next stone alone, so the previous stone and the line type may be null. A
  // RANDOM line type does not help a red stone either.
  EXPECT_TRUE(typeRandom.check(nullptr, r2.get(), nullptr));
  EXPECT_FALSE(typeRandom.check(nullptr, red.get(), StoneType::RANDOM));
  r2->amberLevel = 1;
  EXPECT_FALSE(typeRandom.check(nullptr, r2.get(), nullptr));
}

TEST(DirectionRules, RegularAndNotEmpty) {
  RULE_REGULAR regular;
  RULE_NO_EMTY noEmpty;
  EXPECT_TRUE(regular.check(nullptr, stoneOf(StoneType::PINK).get(), nullptr));
  EXPECT_FALSE(regular.check(nullptr, stoneOf(StoneType::GLASS).get(), nullptr));
  // Both rules answer false for a missing next stone and do not fail on it.
  EXPECT_FALSE(regular.check(nullptr, nullptr, nullptr));
  EXPECT_TRUE(noEmpty.check(nullptr, stoneOf(StoneType::GHOST).get(), nullptr));
  EXPECT_FALSE(noEmpty.check(nullptr, stoneOf(StoneType::EMPTY).get(), nullptr));
  EXPECT_FALSE(noEmpty.check(nullptr, nullptr, nullptr));
}

TEST(DirectionRules, DestructibleStones) {
  RULE_DESTRUCTIBLE destructible;
  RULE_SKIP_DESTRUCTABLE skip;
  // Repeated calls must hand out the same checker, so it can be compared by identity.
  EXPECT_EQ(RULE_DESTRUCTIBLE::checker(), RULE_DESTRUCTIBLE::checker());

  auto plain = stoneOf(StoneType::RED);
  EXPECT_TRUE(destructible.check(nullptr, plain.get(), nullptr));
  EXPECT_TRUE(skip.check(nullptr, plain.get(), nullptr));
  EXPECT_FALSE(destructible.check(nullptr, nullptr, nullptr));

  auto locked = stoneOf(StoneType::RED);
  locked->lockExplode = true;
  EXPECT_FALSE(destructible.check(nullptr, locked.get(), nullptr));
  EXPECT_FALSE(skip.check(nullptr, locked.get(), nullptr));

  // A SWIPE passes both rules although it carries the very lock that stopped the red stone.
  auto lockedSwipe = stoneOf(StoneType::SWIPE);
  lockedSwipe->lockExplode = true;
  EXPECT_TRUE(destructible.check(nullptr, lockedSwipe.get(), nullptr));
  EXPECT_TRUE(skip.check(nullptr, lockedSwipe.get(), nullptr));

  // Skipped by bonus selectors: refused even as a swipe, but the line rule
  // does not look at that mark.
  lockedSwipe->skipInBonusSelector = true;
  EXPECT_FALSE(destructible.check(nullptr, lockedSwipe.get(), nullptr));
  // This stone has no explosion lock, so the mark alone causes the refusal.
  plain->skipInBonusSelector = true;
  EXPECT_FALSE(destructible.check(nullptr, plain.get(), nullptr));
  EXPECT_TRUE(skip.check(nullptr, plain.get(), nullptr));
}

TEST(DirectionRules, LineSelectorStopsAfterTheLimitSwirl) {
  auto first = stoneOf(StoneType::RED), swirl = stoneOf(StoneType::SWIRL), third = stoneOf(StoneType::BLUE);
  // The rule carries its count from call to call, so each scenario needs its own instance. With
  // limit 1 the swirl itself is accepted and raises the count to 1; the step after it is refused
  // because the limit has been reached.
  RULE_LINE_SELECTOR one(1);
  EXPECT_TRUE(one.check(first.get(), first.get(), nullptr));
  EXPECT_TRUE(one.check(first.get(), swirl.get(), nullptr));
  EXPECT_FALSE(one.check(swirl.get(), third.get(), nullptr));
  EXPECT_EQ(one.swirlCount, 1);

  // Two swirls in a row: the second passes the limit.
  RULE_LINE_SELECTOR again(1);
  EXPECT_TRUE(again.check(first.get(), swirl.get(), nullptr));
  EXPECT_FALSE(again.check(swirl.get(), stoneOf(StoneType::SWIRL).get(), nullptr));

  // A blocked swirl is not counted; the first step is always taken.
  RULE_LINE_SELECTOR blocked(1);
  auto sandy = stoneOf(StoneType::SWIRL);
  sandy->sandLevel = 1;
  EXPECT_TRUE(blocked.check(first.get(), sandy.get(), nullptr));
  EXPECT_EQ(blocked.swirlCount, 0);
  // With limit 0 the count of 0 has reached the limit from the start: the first step passes and
  // the second fails without any swirl on the way.
  RULE_LINE_SELECTOR none(0);
  EXPECT_TRUE(none.check(nullptr, first.get(), nullptr));
  EXPECT_FALSE(none.check(first.get(), third.get(), nullptr));
}

namespace {
// Stands in for the goal priorities with a fixed answer. It dereferences the stone without a null
// test, so a rule must sort out null stones before asking it.
class OnlyGhosts : public unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils {
 public:
  bool checkStone(GameStone* stone) override { return stone->getStoneType() == StoneType::GHOST; }
};
}  // namespace

TEST(DirectionRules, GoalRuleAsksTheGoalPriorities) {
  RULE_GOALL rule;
  auto ghost = stoneOf(StoneType::GHOST);
  // Without setup the rule throws rather than answering false, so a forgotten setup cannot pass
  // for "no goal here".
  EXPECT_THROW(rule.check(nullptr, ghost.get(), nullptr), foundation::errors::IllegalOperationError);
  OnlyGhosts goals;
  rule.setup(&goals);
  EXPECT_TRUE(rule.check(nullptr, ghost.get(), nullptr));
  EXPECT_FALSE(rule.check(nullptr, stoneOf(StoneType::RED).get(), nullptr));
  // The rule must answer this itself, because OnlyGhosts would dereference the null stone.
  EXPECT_FALSE(rule.check(nullptr, nullptr, nullptr));
}
