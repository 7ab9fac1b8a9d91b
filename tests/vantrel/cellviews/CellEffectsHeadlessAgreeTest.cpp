// The cell effects only show what the model did: demo levels with ink and
// columns played headless and with their board view (so with every cell
// effect) reach the same board after every move, the same score and the same
// replay text.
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
// The same display frames for every move in both games (10 s): the moves fall
// on the same frames whenever the rules agree, whether or not a board with
// columns still has actions waiting by then.
constexpr int FRAMES_PER_MOVE = 600;

void playOut(m3::HeadlessGame& game) {
  for (int i = 0; i < FRAMES_PER_MOVE; ++i) game.displayFrame();
}

Played play(m3::HeadlessGame& game, vantrel::game::generators::RandomGenerator& random) {
  Played played;
  playOut(game);
  for (int move = 0; move < MOVES && game.status() == 0 && game.playRandomMove(random); ++move) {
    playOut(game);
    played.boards.push_back(game.hash());
    played.scores.push_back(game.scores());
  }
  played.replay = m3::HeadlessGame::replayText();
  return played;
}

Played headless(int number, int seed) {
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto source = pack.load(number);
  m3::HeadlessGame::prepare(*source);
  m3::HeadlessGame game(*source, number, seed);
  vantrel::game::generators::RandomGenerator random;
  random.initSeed(seed);
  return play(game, random);
}

Played withView(int number, int seed) {
  demoboard::Level level(number, seed);
  return play(*level.game, level.random);
}

TEST(CellEffectsHeadlessAgree, LevelsWithInkAndColumnsPlayAlikeWithAndWithoutTheirView) {
  // Ink (45, 46), columns (67, 73, 34), and ice, ink, colours and climbers (66).
  const std::pair<int, int> cases[] = {{45, 1}, {46, 2}, {67, 1}, {73, 1}, {34, 1}, {66, 1}};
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
