/*
 * Tests the container's own decisions: when unique stones are wanted, how a booster simplification
 * event reaches the generator, what the statistic counts, and that a seed repeats a run. Builder
 * data is set before start, and results are read from the container or from the journal.
 * Simplification events travel through the repository singleton, which outlives a rig, so the
 * tests also check that a container stops listening when it goes.
 */
#include <gtest/gtest.h>

#include "vantrel/container/ContainerFixture.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/stones/StoneInfo.h"

namespace containertest {
namespace {

// Row 0 holds the cells where stones fall in. At namespace scope the list's backing array lives
// for the whole program, so the tests can build one rig after another from it.
const std::initializer_list<std::string> BOARD = {
    "....",
    "RGBY",
    "GBYR",
};

// Goes to the shared repository and not to the rig's dispatcher, so a listener left by an earlier
// rig would receive it too.
void simplify(foundation::Value data) {
  vantrel::graphics::M3GameEvent event(vantrel::graphics::M3GameEvent::BOOSTER_SIMPLIFICATION, std::move(data));
  vantrel::domain::M3Repository::getInstance()->dispatchEvent(event);
}

TEST(GeneratorContainer, UniqueStonesNeedAPercentAndForFallsTheFallingFlag) {
  struct Case {
    int percent;
    bool fallingUnique;
    bool falling;
    bool generatorSays;
    bool expected;
  };
  // True needs a percent above 0 and the generator's consent; for a falling stone the
  // fallingUnique flag is needed as well. With 30 percent and the flag off, a stone that is not
  // falling passes and a falling one does not.
  const Case cases[] = {
      {0, true, false, true, false},   {0, true, true, true, false},  {30, false, true, true, false},
      {30, false, false, true, true},  {30, true, true, true, true},  {30, true, true, false, false},
      {30, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << " " << c.fallingUnique << " " << c.falling);
    Rig rig(BOARD);
    rig.builderDo->uniqueStonePercent = c.percent;
    rig.builderDo->fallingUniqueStones = c.fallingUnique;
    rig.stoneGenerator->unique = c.generatorSays;
    rig.start();
    EXPECT_EQ(c.expected, rig.container->needCreateUnique(c.falling));
    EXPECT_EQ(c.percent, rig.container->uniqueStonePercent());
    EXPECT_EQ(c.fallingUnique, rig.container->fallingUniqueStones());
  }
}

TEST(GeneratorContainer, BoosterSimplificationEasesTheGeneratorOnce) {
  Rig rig(BOARD);
  rig.builderDo->allowSimplification = true;
  rig.builderDo->loseStreak = 3;
  rig.balance->eases.push_back(std::make_shared<vantrel::domain::EaseData>("low", 0, 50, 50, "any", "any"));
  rig.start();
  simplify(foundation::Value(2));
  simplify(foundation::Value(3));
  // One ease, streak 3, permission 1 and index 2 from the first event. The second event, with 3,
  // leaves no entry.
  EXPECT_EQ((Journal{"makeEasier 1 3 1 2"}), rig.journal);
}

TEST(GeneratorContainer, SimplificationDataIsReadAsLeadingInteger) {
  struct Case {
    foundation::Value data;
    int index;
  };
  // "12abc" is read up to the first character that is not a digit and gives 12. Text without a
  // leading number and an empty value both give -1.
  const Case cases[] = {{foundation::Value("4"), 4}, {foundation::Value("12abc"), 12}, {foundation::Value("x"), -1},
                        {foundation::Value(), -1}};
  for (const Case& c : cases) {
    Rig rig(BOARD);
    rig.builderDo->allowSimplification = true;
    rig.start();
    simplify(c.data);
    EXPECT_EQ((Journal{"makeEasier 0 0 1 " + std::to_string(c.index)}), rig.journal);
  }
}

TEST(GeneratorContainer, NoSimplificationListenerWithoutPermissionOrAfterDispose) {
  {
    Rig rig(BOARD);
    rig.start();
    simplify(foundation::Value(1));
    EXPECT_TRUE(rig.journal.empty());
  }
  {
    Rig rig(BOARD);
    rig.builderDo->allowSimplification = true;
    rig.start();
    rig.container->dispose();
    simplify(foundation::Value(1));
    EXPECT_TRUE(rig.journal.empty());
  }
  // A container that goes away undisposed leaves nothing on the repository.
  {
    Rig rig(BOARD);
    rig.builderDo->allowSimplification = true;
    rig.start();
    rig.container.reset();
  }
  // Sent once the block has ended and the rig is gone. Its destructor found a null container and
  // did not call dispose, so the container has to withdraw its listener by itself.
  simplify(foundation::Value(1));
}

TEST(GeneratorContainer, StatisticCountsGeneratedFallsByKind) {
  Rig rig(BOARD);
  rig.start(7);
  const std::string kinds = rig.fall(0, 0, 12);
  // Held by reference through the reset below, so the later counts are read from the container's
  // live map and not from a copy.
  auto& statistic = rig.container->getStatistic();
  for (const StoneType* kind : dealt()) {
    const auto n = std::count(kinds.begin(), kinds.end(), initial(GameStone(kind, 0, 0)));
    const auto found = statistic.find(kind);
    // A kind that did not fall has no entry in the map and counts as 0.
    EXPECT_EQ(n, found == statistic.end() ? 0 : found->second) << kind->name();
  }
  auto count = [&statistic](const StoneType* kind) {
    const auto found = statistic.find(kind);
    return found == statistic.end() ? 0 : found->second;
  };
  // The bomb effect makes no difference: the stone is counted under its kind, red.
  GameStone bonus(StoneType::RED, 0, 0, StoneEffect::BOMB);
  const int reds = count(StoneType::RED);
  rig.container->addToStatistic(&bonus);
  EXPECT_EQ(reds + 1, count(StoneType::RED));
  rig.container->resetStatistic();
  EXPECT_TRUE(rig.container->getStatistic().empty());
  // Counted again from nothing after the reset.
  rig.container->addToStatistic(&bonus);
  EXPECT_EQ(1, count(StoneType::RED));
}

TEST(GeneratorContainer, EmptyPlaceholderIsMarkedAsLeftByARemoval) {
  Rig rig(BOARD);
  rig.start();
  GameStonePtr empty = rig.container->createEmpty(2, 1);
  EXPECT_EQ(StoneType::EMPTY, empty->getStoneType());
  EXPECT_EQ(StoneEffect::NONE, empty->getInfo()->getEffect());
  EXPECT_TRUE(empty->afterRemove);
  EXPECT_EQ(2, empty->posX());
  EXPECT_EQ(1, empty->posY());
}

// Listed random kinds, the assist's drawn kind and generated stones in one
// run: a seed gives one sequence.
std::string run(std::int32_t seed) {
  Rig rig({
      ".GBY",
      ".BYR",
      ".YRG",
      "PRGB",
  });
  const std::string random(StoneType::RANDOM->name());
  // Column 3 is visited once, at step 3, for two falls, which take the first two entries.
  rig.balance->dropStones->children.push_back(dropList(3, 0, {random, random, "red", random}));
  rig.stoneGenerator->dropList = {StoneType::RED, StoneType::GREEN, StoneType::BLUE, StoneType::YELLOW,
                                  StoneType::ORANGE};
  rig.start(seed);
  rig.moves(10, 8);
  std::string kinds;
  // Six steps of two falls give 12 characters; the bar and five more falls after the moves run out
  // make the 18 checked below.
  for (int step = 0; step < 6; ++step) kinds += rig.fall(step % 4, 0, 2);
  rig.moves(10, 10);
  kinds += "|" + rig.fall(0, 0, 5);
  return kinds;
}

TEST(GeneratorContainer, SameSeedSameStones) {
  const std::string first = run(2024);
  EXPECT_EQ(first, run(2024));
  EXPECT_EQ(18u, first.size());
  EXPECT_NE(first, run(77));
}

}  // namespace
}  // namespace containertest
