// The preloader's bar while the start-up scenario runs, on the fake clock of
// the headless engine.
#include <gtest/gtest.h>

#include "display/game/Delayed.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/appshell/PreloaderFixture.h"

namespace {

using StartProgress = apptest::PreloaderTest;

TEST_F(StartProgress, TheBarClimbsFromThirtyTowardsSixtyUntilTheFirstStateTakesOver) {
  start();
  ping(std::nullopt);  // the check never answers: nothing else moves the bar
  frames(2);
  auto* bar = preloader->progressBar();
  ASSERT_NE(bar, nullptr);

  auto scenario = std::make_shared<vantrel::app::GameInitScenario>();
  EXPECT_EQ(bar->target(), 0);  // until the tween's first step
  EXPECT_NE(scenario->progressTween(), nullptr);
  frames(1);
  // The bar's target is a share of the whole bar.
  EXPECT_GE(bar->target(), 0.30);
  EXPECT_LT(bar->target(), 0.32);
  // Cubic ease-out over 40 s: well past half-way after 10 s, below 60 before the end.
  frames(600);
  const double tenSeconds = bar->target();
  EXPECT_GT(tenSeconds, 0.40);
  EXPECT_LT(tenSeconds, 0.60);
  frames(1200);  // 30 s
  EXPECT_LT(bar->target(), 0.60);
  frames(700);
  EXPECT_NEAR(bar->target(), 0.60, 1e-6);

  // A second run whose first state takes over at 20 s: the climb stops there.
  auto next = std::make_shared<vantrel::app::GameInitScenario>();
  frames(1200);
  vantrel::game::Delayed::killTweensOf(tween::TweenTarget(next.get()));
  const double taken = bar->target();
  frames(1800);
  EXPECT_DOUBLE_EQ(bar->target(), taken);
  EXPECT_LT(taken, 0.60);
}

TEST_F(StartProgress, WithoutAPreloaderTheScenarioMovesNoBar) {
  auto scenario = std::make_shared<vantrel::app::GameInitScenario>();
  EXPECT_EQ(scenario->progressTween(), nullptr);
  EXPECT_EQ(scenario->progressUpdate(), 0);
}

}  // namespace
