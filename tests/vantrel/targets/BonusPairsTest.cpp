/*
 * Pairs special stones on small boards and checks which bonus rule takes them and what
 * combinations come out. The first rule in list order whose check accepts the pair decides;
 * findCombinations then fills the caller's list and may change the stones' effects on the way.
 * Because of those changes a board is redrawn before another pair is tried. The later tests look
 * at the order, targets and flags of the built combinations, and the last one puts in a real match
 * finder.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/bonuses/BonusIceCreamWithStone.h"
#include "vantrel/game/bonuses/BonusSuperWithStone.h"
#include "vantrel/targets/TargetsFixture.h"

namespace targetstest {
namespace {

// The rule that takes the pair, as its class name.
std::string ruleFor(Board& b, const StoneEffect* one, const StoneEffect* two) {
  b.draw({"RG"});
  GameStone* a = b.bonus(0, 0, one).get();
  GameStone* c = b.bonus(1, 0, two).get();
  for (const auto& rule : b.processor->bonusBuilders())
    if (rule->check(a, c)) {
      // The text of a typeid name depends on the compiler and may carry characters around the
      // class name, so the part before Bonus is cut off. What follows the name stays, which is why
      // the caller searches for the rule instead of comparing for equality.
      std::string name = typeid(*rule).name();
      return name.substr(name.find("Bonus"));
    }
  return "none";
}

TEST(BonusPairs, TheFirstAcceptingRuleInOrderDecides) {
  Board b;
  const auto* E = StoneEffect::NONE;
  struct Case {
    const StoneEffect* one;
    const StoneEffect* two;
    const char* rule;
  } cases[] = {
      {StoneEffect::BOMB, StoneEffect::BOMB, "BonusBombWithBomb"},
      {StoneEffect::DIAGONAL, StoneEffect::BOMB, "BonusBombWithDiagonal"},
      {StoneEffect::BOMB, StoneEffect::VERTICAL, "BonusLineWithBomb"},
      {StoneEffect::HORIZONTAL, StoneEffect::VERTICAL, "BonusLineWithLine"},
      {StoneEffect::BOMB, StoneEffect::SQUARE, "BonusSquareWithBomb"},
      {StoneEffect::SUPER, StoneEffect::SQUARE, "BonusSquareWithSuper"},
      {StoneEffect::SUPER, StoneEffect::BOMB, "BonusSuperWithBomb"},
      {E, StoneEffect::SUPER, "BonusSuperWithStone"},
      {StoneEffect::SUPER, StoneEffect::SUPER, "BonusSuperWithSuper"},
      {StoneEffect::ICE_CREAM, StoneEffect::ICE_CREAM, "BonusIceCreamWithSuper"},
      {StoneEffect::ICE_CREAM, E, "BonusIceCreamWithStone"},
      {E, StoneEffect::ICE_CREAM, "none"},
      {StoneEffect::BOMB, E, "none"},
      {E, E, "none"},
  };
  // Order matters for ice cream: with the plain stone second a rule accepts the pair, with the
  // plain stone first none does.
  for (const auto& c : cases)
    EXPECT_NE(ruleFor(b, c.one, c.two).find(c.rule), std::string::npos)
        << c.rule << " got " << ruleFor(b, c.one, c.two);
}

TEST(BonusPairs, EveryPairSomeRuleTakesIsBuiltWhateverTheEffects) {
  Board b;
  for (int i = 1; i <= StoneEffect::COUNT; ++i)
    for (int j = 1; j <= StoneEffect::COUNT; ++j) {
      // findCombinations may change both effects, so the pair is put on a fresh board and the
      // rules are asked before anything is built.
      b.draw({"RGB"});
      auto one = b.bonus(0, 0, StoneEffect::byId(i));
      auto two = b.bonus(1, 0, StoneEffect::byId(j));
      bool taken = false;
      for (const auto& rule : b.processor->bonusBuilders()) taken = taken || rule->check(one.get(), two.get());
      BonusProcessor::CombinationList result;
      EXPECT_EQ(b.processor->findCombinations(one, two, result) != nullptr, taken)
          << "effects " << i << " and " << j;
    }
}

TEST(BonusPairs, IceCreamOntoANettedBombRollsAsWithAPlainStone) {
  Board b;
  b.draw({"RGB"});
  auto cream = b.bonus(0, 0, StoneEffect::ICE_CREAM);
  auto bomb = b.bonus(1, 0, StoneEffect::BOMB);
  bomb->netLevel = 1;
  BonusProcessor::CombinationList result;
  b.processor->findCombinations(cream, bomb, result);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0]->effect(), ExplosionEffect::ICE_CREAM_ROLL);
}

TEST(BonusPairs, TwoBombsMakeOneBigBombAroundTheMovedStone) {
  Board b;
  b.draw({"RGBYO", "GBYOR", "BYORG", "YORGB", "ORGBY"});
  auto one = b.bonus(0, 0, StoneEffect::BOMB);
  auto two = b.bonus(1, 0, StoneEffect::BOMB);
  BonusProcessor::CombinationList result;
  // The moved stone goes first in the list: it becomes the big bomb, while the second loses its
  // effect and keeps it only in counterEffect.
  ASSERT_NE(b.processor->findSuperCombinations({one, two}, result), nullptr);
  ASSERT_EQ(result.size(), 1u);
  const Combination& c = *result[0];
  EXPECT_EQ(c.effect(), ExplosionEffect::BIG_BOMB);
  EXPECT_EQ(c.subType(), std::optional<std::string>("bombBomb"));
  EXPECT_EQ(c.barrierExploderFlag, 0);
  EXPECT_TRUE(c.isSuper());
  EXPECT_EQ(one->effect(), StoneEffect::BIG_BOMB);
  EXPECT_EQ(two->effect(), StoneEffect::NONE);
  EXPECT_EQ(two->counterEffect, StoneEffect::BOMB) << "the cleared bomb still counts as a bomb";
  ASSERT_NE(c.stones(), nullptr);
  // A reach of two cells from 0,0 leaves columns 0 to 2 and rows 0 to 2, so 9 cells less the
  // stone's own give 8.
  EXPECT_EQ(c.stones()->size(), 8u) << "the corner leaves a 3 x 3 block less the moved stone";
}

TEST(BonusPairs, LineWithBombSplitsTheCrossingsIntoTheColumnList) {
  Board b;
  b.draw({"RGBYO", "GBYOR", "BYORG", "YORGB", "ORGBY"});
  auto one = b.bonus(2, 2, StoneEffect::HORIZONTAL);
  auto two = b.bonus(2, 1, StoneEffect::BOMB);
  BonusProcessor::CombinationList result;
  b.processor->findCombinations(one, two, result);
  ASSERT_EQ(result.size(), 1u);
  // Three rows and three columns around 2,2 give 6 x 4 = 24 hits on 20 different cells. The four
  // cells hit twice, such as 1,1, account for the rest, so 20 + 4 adds up again.
  EXPECT_EQ(Combination::lengthOf(result[0]->horizontal()), 20);
  EXPECT_EQ(Combination::lengthOf(result[0]->vertical()), 4) << "the four crossings next to the moved stone";
}

TEST(BonusPairs, SquarePairsOrderTheInvisibleCombinationByRule) {
  Board b;
  b.draw({"RGB"});
  auto bomb = b.bonus(0, 0, StoneEffect::BOMB);
  auto square = b.bonus(1, 0, StoneEffect::SQUARE);
  BonusProcessor::CombinationList result;
  b.processor->findCombinations(bomb, square, result);
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0]->effect(), ExplosionEffect::INVISIBLE);
  EXPECT_EQ(result[0]->stone(), bomb.get());
  EXPECT_EQ(result[1]->stone(), square.get()) << "whichever stone is the square sends it";
  EXPECT_EQ(square->effect(), StoneEffect::SQUARE_BOMB);
  EXPECT_TRUE(square->skipInBonusSelector);

  // The first pair has turned the square into SQUARE_BOMB, so the second needs new stones. With a
  // line the order is the other way round: the square's combination leads and the invisible one
  // follows.
  b.draw({"RGB"});
  auto line = b.bonus(0, 0, StoneEffect::HORIZONTAL);
  square = b.bonus(1, 0, StoneEffect::SQUARE);
  result.clear();
  b.processor->findCombinations(line, square, result);
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0]->stone(), square.get());
  EXPECT_EQ(result[1]->effect(), ExplosionEffect::INVISIBLE);
  EXPECT_EQ(square->effect(), StoneEffect::SQUARE_HORIZONTAL);
}

TEST(BonusPairs, TwoColourBombsHitEverythingAndTheSecondOnlyGroupD) {
  Board b;
  b.draw({"RGB", "YOP"});
  auto one = b.bonus(0, 0, StoneEffect::SUPER);
  auto two = b.bonus(1, 0, StoneEffect::SUPER);
  BonusProcessor::CombinationList result;
  b.processor->findCombinations(one, two, result);
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0]->barrierExploderFlag, 8);
  EXPECT_EQ(result[0]->stone(), two.get());
  // Every stone of the board, the second colour bomb taken out of the main list.
  ASSERT_NE(result[1]->stones(), nullptr);
  EXPECT_EQ(result[1]->stones()->size(), 5u);
}

TEST(BonusPairs, ColourBombSparesTheMatchThatMakesABonusAndAddsIt) {
  Board b;
  // The board's own match finder, so that the swap's ordinary matches are found.
  auto finder = std::make_shared<CombinationFinder>();
  // The finder needs its own dependencies and the field before it is used. The old mapping is
  // removed before the new one is put in, and the rules are injected last so that they pick up
  // this finder.
  b.level.injector->injectInto(finder);
  finder->setField(&b.field());
  b.level.injector->unmap(inject::reflection::classOf<CombinationFinder>());
  mapValue<CombinationFinder>(*b.level.injector, finder);
  for (const auto& rule : b.processor->bonusBuilders()) b.level.injector->injectInto(rule);

  b.draw({"RSRRG", "GRBYO", "KRGBY"});
  auto bomb = b.stone(1, 0);
  auto red = b.stone(1, 1);
  // After the swap the top row reads R R R R G and the colour bomb lies at 1,1. Of the five red
  // stones four belong to the row's match, which leaves only the one at 1,2 for the colour bomb.
  b.field().swap(bomb, red);  // the red stone moves up and completes four in a row
  BonusProcessor::CombinationList result;
  ASSERT_NE(b.processor->findCombinations(red, bomb, result), nullptr);
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0]->stone(), bomb.get()) << "the colour bomb leads";
  ASSERT_NE(result[0]->stones(), nullptr);
  EXPECT_EQ(result[0]->stones()->size(), 1u) << "the row's stones are left to their own match";
  EXPECT_EQ(result[0]->stones()->front(), b.stone(1, 2).get());
  EXPECT_EQ(result[0]->getStartEffectStone(b.stone(1, 2).get()), StartEffect::SUPER_CHILD);
  EXPECT_EQ(result[0]->getStartEffectStone(b.stone(0, 0).get()), nullptr);
  EXPECT_EQ(result[1]->stone(), red.get());
  EXPECT_EQ(result[1]->effectTemp, StoneEffect::VERTICAL) << "the row still makes its bonus";
}

}  // namespace
}  // namespace targetstest
