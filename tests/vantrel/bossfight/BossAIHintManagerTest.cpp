#include <gtest/gtest.h>

#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/bossfight/BossFightFixture.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace bossfighttest {
namespace {

using unitTest::behaviorPatterns::BossAIHintManager;

const std::initializer_list<std::string> BOARD = {"RGBY", "GBYR", "BYRG", "YRGB"};

std::string opponentWith(const std::string& more) {
  return R"({"type":"boss_ai","count":1,"bossSettings":{"requirements":[{"type":"stone","stone":"blue","count":9}])" +
         more + "}}";
}

TEST(BossAIHints, WeightsComeFromTheTestBlockOrDefaultToOneWithAWarning) {
  LogCapture log;
  Fight plain(BOARD, {opponentWith("")});
  auto hints = plain.level.get<BossAIHintManager>();
  EXPECT_EQ(log.count("no \"testData\""), 1);
  for (int type : {1, 4, 15, 17}) EXPECT_EQ(hints->weight(type), 1000) << type;

  Fight weighted(BOARD, {opponentWith(R"(,"testData":{"ckQueue":true,"type4":0.25,"type15":0.3333})")});
  auto w = weighted.level.get<BossAIHintManager>();
  EXPECT_EQ(log.count("no \"testData\""), 1);
  EXPECT_EQ(w->percent(4), 250);
  EXPECT_EQ(w->percent(15), 333);  // cut, not rounded
  EXPECT_EQ(w->percent(2), 1000);

  // The ease doubles the random behaviour once (250 / 100 → 2); later calls change nothing.
  w->updateEase(100);
  EXPECT_EQ(w->weight(4), 250);
  w->updateEase(250);
  EXPECT_EQ(w->weight(4), 500);
  w->updateEase(300);
  EXPECT_EQ(w->weight(4), 500);
  EXPECT_EQ(log.count("Update Ease Boss AI multiplier: 250, defaultWeight: 250, currentWeight: 500"), 1);

  // Levels without an opponent read no weights and warn about nothing.
  Fight none(BOARD, {R"({"type":"moves","count":5})"});
  EXPECT_EQ(none.level.get<BossAIHintManager>()->weight(4), 0);
  EXPECT_EQ(log.count("no \"testData\""), 1);
}

// The level's counter keeps the player's progress and the opponent's counter
// its own: each side's goal is done or open by its own count, in a walk over
// the board and outside one.
TEST(BossAIHints, EachSidesGoalsAreJudgedOnItsOwnProgress) {
  using unitTest::behaviorPatterns::HintsManager;
  using unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils;
  struct Case {
    int levelBlue;
    int opponentBlue;
    bool opponentChases;
  } cases[] = {
      {0, 0, true},
      // The player took the blue stones: still the opponent's to collect.
      {2, 0, true},
      // The opponent has all its own: done, whatever the player took.
      {0, 2, false},
      {2, 2, false},
  };
  const std::string playerBlue = R"({"type":"stone","stone":"blue","count":2})";
  const std::string opponentBlue = R"({"type":"boss_ai","count":1,"bossSettings":{"requirements":[{"type":"stone","stone":"blue","count":2}]}})";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levelBlue) + " by the player, " + std::to_string(c.opponentBlue) + " by the opponent");
    Fight f(BOARD, {playerBlue, opponentBlue});
    GoalPriorityUtils* opponent = f.level.get<BossAIHintManager>()->goalUtils();
    GoalPriorityUtils* player = f.level.get<HintsManager>()->goalUtils();
    ASSERT_NE(opponent, nullptr);
    ASSERT_NE(player, nullptr);
    f.counter().setCounterValue("blue", c.levelBlue);
    f.opponent().bossCounter()->setCounterValue("blue", c.opponentBlue);
    GameStone* blue = nullptr;
    for (int x = 0; x < 4 && blue == nullptr; ++x)
      for (int y = 0; y < 4 && blue == nullptr; ++y)
        if (f.level.at(x, y) && f.level.at(x, y)->stoneType() == StoneType::BLUE) blue = f.level.at(x, y).get();
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(opponent->checkGoal(blue), c.opponentChases);
    {
      GoalPriorityUtils::Walk walk(*opponent);
      EXPECT_EQ(opponent->checkGoal(blue), c.opponentChases);
    }
    // The player's hint reads the level's counter, as before.
    EXPECT_EQ(player->checkGoal(blue), c.levelBlue < 2);
  }
}

}  // namespace
}  // namespace bossfighttest
