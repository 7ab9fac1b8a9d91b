#include <gtest/gtest.h>

#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/bossfight/BossFightFixture.h"
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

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

}  // namespace
}  // namespace bossfighttest
