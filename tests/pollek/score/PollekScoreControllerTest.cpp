/*
 * Scores one cleared ice cell and one coloured cell on a level without goals and compares the
 * amounts with the title's prices, then checks that the price of a mark is left alone.
 */
#include <gtest/gtest.h>

#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/score/ScoreFixture.h"

namespace scoretest {
namespace {

TEST(PollekScore, TheTitlePricesClearedIceAndCellColoursLower) {
  Level level("com.tramlo.pollek.game.PollekScoreController");
  ASSERT_NE(level.score, nullptr);
  // The empty goal list matters, since this controller prices ice lower on a level with a poster
  // goal.
  level.goals({});
  GameCell cell(0, 0);
  auto ice = explosionOf(stone(StoneType::EMPTY));
  ice->cellExplosion = ConcreteEffect::ICE;
  level.score->addScoreForCell(ice, &cell);
  auto color = explosionOf(stone(StoneType::EMPTY));
  level.score->addScoreForConcrateEffect(color, ConcreteEffect::COLOR, 1);
  EXPECT_EQ(scores(*ice) + " " + scores(*color), "250:ICE 250:COLOR");
  // Everything else is the engine's price.
  EXPECT_EQ(level.score->getScoreForMark()->value(), 1000);
}

}  // namespace
}  // namespace scoretest
