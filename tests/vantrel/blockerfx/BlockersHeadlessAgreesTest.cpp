// Blocker levels played headless and with their board view (and so their
// blocker hits) reach the same board, blocker layers, ink counters, counters
// and score after every move: no hit effect writes the model, and the prepare
// delay is the model's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"

namespace {

struct Played {
  std::vector<std::uint64_t> boards;
  std::vector<std::string> layers;
  std::vector<std::string> counters;
  std::vector<int> scores;
};

constexpr int MOVES = 6;
// At most this many frames a move: the bonus play-out at a level's end runs long.
constexpr int FRAMES_PER_MOVE = 3000;
constexpr int SETTLE_FRAMES = 60;

// What the hits change beside the stones: blocker levels and ink counts.
std::string layersOf(m3::HeadlessGame& game) {
  const auto& cells = *game.field->table()->cells();
  std::string out;
  for (int y = 0; y < cells.height(); ++y)
    for (int x = 0; x < cells.width(); ++x) {
      const vantrel::game::GameCell* cell = cells.getItemFast(x, y).get();
      if (!cell) continue;
      out += std::to_string(cell->inkCounter) + std::to_string(cell->inkLevel);
      if (const auto& stone = cell->getStone())
        out += std::to_string(stone->amberLevel) + std::to_string(stone->netLevel) + std::to_string(stone->sandLevel) +
               std::to_string(stone->inkElementLevel);
      out += ' ';
    }
  return out;
}

void record(m3::HeadlessGame& game, Played& played) {
  played.boards.push_back(game.hash());
  played.layers.push_back(layersOf(game));
  played.counters.push_back(game.counter ? game.counter->toString() : std::string());
  played.scores.push_back(game.scores());
}

template <class Random>
void playOut(m3::HeadlessGame& game, Random& random, Played& played) {
  for (int i = 0; i < FRAMES_PER_MOVE; ++i) game.displayFrame();
  for (int move = 0; move < MOVES && game.status() == 0 && game.playRandomMove(random); ++move) {
    for (int i = 0; i < FRAMES_PER_MOVE && (i < SETTLE_FRAMES || game.busy()); ++i) game.displayFrame();
    EXPECT_FALSE(game.busy()) << "move " << move;
    record(game, played);
  }
}

Played headless(int number, int seed) {
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto source = pack.load(number);
  m3::HeadlessGame::prepare(*source);
  m3::HeadlessGame game(*source, number, seed);
  vantrel::game::generators::RandomGenerator random;
  random.initSeed(seed);
  Played played;
  playOut(game, random, played);
  return played;
}

Played withView(int number, int seed) {
  demoboard::Level level(number, seed);
  Played played;
  playOut(*level.game, level.random, played);
  return played;
}

void compare(int number, int seed) {
  SCOPED_TRACE("level " + std::to_string(number) + " seed " + std::to_string(seed));
  const Played bare = headless(number, seed);
  const Played seen = withView(number, seed);
  ASSERT_GE(bare.boards.size(), 3u);
  EXPECT_EQ(seen.boards, bare.boards);
  EXPECT_EQ(seen.layers, bare.layers);
  EXPECT_EQ(seen.counters, bare.counters);
  EXPECT_EQ(seen.scores, bare.scores);
}

// Nets (7, 12) and amber (38).
TEST(BlockersHeadlessAgreeWithView, NetAndAmberLevels) {
  for (const auto& [number, seed] : {std::pair{7, 3}, std::pair{12, 2}, std::pair{38, 1}}) compare(number, seed);
}

// Sand (49, 50), ink elements (46) and a platform trigger (68).
TEST(BlockersHeadlessAgreeWithView, SandInkAndTriggerLevels) {
  for (const auto& [number, seed] : {std::pair{49, 1}, std::pair{50, 2}, std::pair{46, 1}, std::pair{68, 1}})
    compare(number, seed);
}

}  // namespace
