// Demo levels of the title's own stone kinds played with their board on
// screen (the title's view classes and pools): one seed and one move list
// give the same boards, score and replay text twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pollek/ui/PollekBitmapFontsManager.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/graphics/ScoreTextPool.h"
#include "vantrel/support/DemoBoardScene.h"
#include "vantrel/ui/BitmapFontsManager.h"

namespace stoneviewstest {
namespace {

struct Played {
  std::vector<std::uint64_t> boards;
  std::vector<int> scores;
  std::string replay;
  int moves = 0;
};

Played play(int number) {
  demoboard::Level level{number, 5};
  level.settle();
  Played played;
  for (int i = 0; i < 6 && level.move(); ++i) ++played.moves;
  played.boards = level.game->cascadeHashes;
  played.boards.push_back(level.game->hash());
  played.scores = level.game->cascadeScores;
  played.scores.push_back(level.game->score->getScores());
  played.replay = m3::HeadlessGame::replayText();
  return played;
}

// Chests (13), swirls and locks (8), runes (33), crafts (57), a motion road (29).
// The banners' score texts need the title's fonts: the pool keeps the font
// manager it was warmed with, so it is warmed with a live one here.
class TitleViewsPlay : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<pollek::ui::PollekBitmapFontsManager>());
    vantrel::graphics::ScoreTextPool::warmUp({});
  }
  void TearDown() override {
    vantrel::graphics::ScoreTextPool::reset();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
  }
};

TEST_P(TitleViewsPlay, OneSeedAndOneMoveListPlayTheSameTwice) {
  const Played first = play(GetParam());
  const Played second = play(GetParam());
  ASSERT_GT(first.moves, 0);
  EXPECT_EQ(first.moves, second.moves);
  EXPECT_EQ(first.boards, second.boards);
  EXPECT_EQ(first.scores, second.scores);
  EXPECT_FALSE(first.replay.empty());
  EXPECT_EQ(first.replay, second.replay);
}

INSTANTIATE_TEST_SUITE_P(Levels, TitleViewsPlay, testing::Values(13, 8, 33, 57, 29));

}  // namespace
}  // namespace stoneviewstest
