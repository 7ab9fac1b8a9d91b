// Buying moves after a loss goes on with the same board.
#include <gtest/gtest.h>

#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/replay/PlayReplayParams.h"
#include "vantrel/game/timeline/replay/ReplayPlayerAction.h"
#include "vantrel/graphics/InteractionController.h"

namespace playtest {
namespace {

// Uses up a two-move level until it is lost, then puts a bonus-moves booster on the timeline as a
// replay action. One driven frame must give five moves and an unlocked board while hash and score
// stay as they were, and a further move must be playable. The recorder's text must then hold the
// purchase, so that a replay can repeat it.
TEST(ContinueGame, BoughtMovesAfterALossContinueTheSameBoard) {
  auto level = demoLevel(3);
  for (const auto& goal : level->requirements()) {
    // The goals are changed before PlayedLevel is built from this level, so the two moves below
    // end it with the score goal still far off.
    if (goal->getType() == "moves") goal->count = 2;
    if (goal->getType() == "scores") goal->count = 1000000;
  }
  PlayedLevel played(*level, 3, 17);
  generators::RandomGenerator choice;
  choice.initSeed(2);
  played.settle();
  for (int n = 0; n < 2; ++n) {
    ASSERT_TRUE(played.playRandomMove(choice));
    played.settle();
  }
  ASSERT_EQ(played.status(), -1);
  const std::uint64_t board = played.hash();
  const int score = played.score->getScores();

  // The bonus-moves booster, as the out-of-moves dialog (or a replay) takes it.
  auto params = std::make_shared<timeline::replay::PlayReplayParams>();
  params->bonusMoves = 5;
  // Booster code 5 is the one ReplayPlayer::getBoosterName turns into bonusMoves. The action is
  // put on the current frame, so the single frame driven next plays it.
  auto buy = std::make_shared<timeline::replay::ReplayPlayerAction>(
      "3,5," + std::to_string(played.timeline->currentFrame()) + ",0", params, nullptr, nullptr, 0,
      played.timeline->currentFrame());
  played.timeline->addActionToFrame(buy, played.timeline->currentFrame());
  played.frames(1);
  EXPECT_EQ(played.movesLeft(), 5);
  EXPECT_EQ(played.hash(), board) << "the same board";
  EXPECT_EQ(played.score->getScores(), score);
  EXPECT_FALSE(played.factory->interactionController->isLocked()) << "the board unlocks for play";
  EXPECT_EQ(played.status(), 0);
  ASSERT_TRUE(played.playRandomMove(choice));
  played.settle();
  EXPECT_EQ(played.movesLeft(), 4);
  const std::string text = timeline::ReplayRecorder::getInstance()->record();
  EXPECT_NE(text.find(";3,5,"), std::string::npos) << text;
}

}  // namespace
}  // namespace playtest
