// The effects' durations are rules of play: a demo level played headless and
// the same level played with its board view (and so its effects) on the
// headless engine reach the same board after every move, the same score and
// the same replay text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/vantrel/support/DemoBoardScene.h"

namespace {

struct Played {
  std::vector<std::uint64_t> boards;
  std::vector<int> scores;
  std::string replay;
};

constexpr int MOVES = 8;
// Every move gets the same display frames in both games (10 s, time for any
// cascade to end), so the moves fall on the same frames whenever the rules
// agree; how long the pictures take to settle does not enter.
constexpr int FRAMES_PER_MOVE = 600;

void playOut(m3::HeadlessGame& game) {
  for (int i = 0; i < FRAMES_PER_MOVE; ++i) game.displayFrame();
}

Played headless(int number, int seed) {
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto source = pack.load(number);
  m3::HeadlessGame::prepare(*source);
  m3::HeadlessGame game(*source, number, seed);
  vantrel::game::generators::RandomGenerator random;
  random.initSeed(seed);
  Played played;
  playOut(game);
  for (int move = 0; move < MOVES && game.status() == 0 && game.playRandomMove(random); ++move) {
    playOut(game);
    EXPECT_FALSE(game.busy()) << "move " << move;
    played.boards.push_back(game.hash());
    played.scores.push_back(game.scores());
  }
  played.replay = m3::HeadlessGame::replayText();
  return played;
}

Played withView(int number, int seed) {
  demoboard::Level level(number, seed);
  m3::HeadlessGame& game = *level.game;
  Played played;
  playOut(game);
  for (int move = 0; move < MOVES && game.status() == 0 && game.playRandomMove(level.random); ++move) {
    playOut(game);
    EXPECT_FALSE(game.busy()) << "move " << move;
    played.boards.push_back(level.game->hash());
    played.scores.push_back(level.game->scores());
  }
  played.replay = m3::HeadlessGame::replayText();
  return played;
}

TEST(HeadlessAgreesWithView, DemoLevelsWithBonusesPlayAlikeWithAndWithoutTheirEffects) {
  // Games that the bonuses' durations change (played with every duration 0
  // they end otherwise), on boards with ice (8), chests (13), flowers (21),
  // a plain one (7) and one with runes (33).
  const std::pair<int, int> cases[] = {{8, 3}, {13, 5}, {21, 2}, {7, 2}, {33, 1}};
  for (const auto& [number, seed] : cases) {
    SCOPED_TRACE("level " + std::to_string(number) + " seed " + std::to_string(seed));
    const Played bare = headless(number, seed);
    const Played seen = withView(number, seed);
    ASSERT_GE(bare.boards.size(), 3u);
    EXPECT_EQ(seen.boards, bare.boards);
    EXPECT_EQ(seen.scores, bare.scores);
    EXPECT_EQ(seen.replay, bare.replay);
  }
}

}  // namespace
