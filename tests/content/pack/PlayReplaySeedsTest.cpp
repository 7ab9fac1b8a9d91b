// Every demo level played by the seeded player as m3 play plays it, with
// many seeds, with and without start boosters, then replayed from its text
// as m3 replay does: the board at every cascade end, the score, the result
// and the replay text are the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "apps/m3/HeadlessReplay.h"
#include "foundation/Value.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/replay/ReplayPlayer.h"
#include "vantrel/game/timeline/replay/ReplayText.h"

namespace {

using m3::HeadlessGame;

constexpr int SEEDS = 20;
// A game that runs longer than this is stuck.
constexpr int MAX_FRAMES = 200000;

struct Game {
  std::string text;
  std::vector<std::uint64_t> hashes;
  std::vector<int> scores;
  int status = 0;
  int moves = 0;
};

Game played(const vantrel::DataSources& level, int number, int seed, const foundation::Value& boosters) {
  Game run;
  const m3::ChosenStartBoosters chosen(boosters);
  HeadlessGame game(level, number, seed);
  EXPECT_TRUE(game.settle(MAX_FRAMES));
  vantrel::game::generators::RandomGenerator choice;
  choice.initSeed(seed);
  while (game.status() == 0 && game.playRandomMove(choice))
    if (!game.settle(MAX_FRAMES)) break;
  run.text = HeadlessGame::replayText();
  run.hashes = game.cascadeHashes;
  run.scores = game.cascadeScores;
  run.status = game.status();
  run.moves = game.movesUsed();
  return run;
}

// As m3 replay plays it: the level opened as the header says.
Game replayed(const vantrel::DataSources& level, const std::string& text) {
  Game run;
  EXPECT_FALSE(vantrel::game::timeline::replay::ReplayText::read(text).error);
  m3::HeadlessReplay replay(level, text, true);
  EXPECT_TRUE(replay.started());
  if (!replay.started()) return run;
  HeadlessGame& game = *replay.game;
  auto& player = replay.player();
  for (int n = 0; n < MAX_FRAMES && player.actionStep() < player.stepCount(); ++n) game.step();
  EXPECT_TRUE(game.settle(MAX_FRAMES));
  player.stop();
  run.text = HeadlessGame::replayText();
  run.hashes = game.cascadeHashes;
  run.scores = game.cascadeScores;
  run.status = game.status();
  run.moves = game.movesUsed();
  return run;
}

// The start boosters of a seed's game: each alone and all three, in turn.
foundation::Value boostersFor(int seed) {
  static const char* const names[] = {"makeSuper", "makeIceCream", "explodeSquare"};
  foundation::Value chosen = foundation::Value::map();
  for (int n = 0; n < 3; ++n)
    if (seed % 4 == n || seed % 4 == 3) chosen.set(names[n], true);
  return chosen;
}

// The header's start-booster fields of a text.
std::string boosterFields(const std::string& text) {
  std::string header = text.substr(0, text.find(';'));
  for (int n = 0; n < 5; ++n) header.erase(0, header.find(',') + 1);
  return header.substr(0, 5);
}

void playAndReplayEverySeed(int number, bool withBoosters) {
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  if (!pack.find(number)) GTEST_SKIP() << "level " << number << " is not in the pack";
  auto level = pack.load(number);
  HeadlessGame::prepare(*level);
  int ended = 0;
  for (int seed = 1; seed <= SEEDS; ++seed) {
    SCOPED_TRACE("level " + std::to_string(number) + " seed " + std::to_string(seed));
    const foundation::Value boosters = withBoosters ? boostersFor(seed) : foundation::Value::map();
    const Game play = played(*level, number, seed, boosters);
    if (withBoosters) {
      const std::string flags = seed % 4 == 3 ? "1,1,1" : seed % 4 == 0 ? "1,0,0" : seed % 4 == 1 ? "0,1,0" : "0,0,1";
      EXPECT_EQ(boosterFields(play.text), flags) << play.text;
    }
    ASSERT_GE(play.hashes.size(), 2u);
    ended += play.status != 0 ? 1 : 0;
    const Game again = replayed(*level, play.text);
    EXPECT_EQ(again.text, play.text);
    ASSERT_EQ(again.hashes.size(), play.hashes.size());
    for (std::size_t n = 0; n < play.hashes.size(); ++n)
      ASSERT_EQ(again.hashes[n], play.hashes[n]) << "cascade " << n + 1 << " of " << play.hashes.size();
    EXPECT_EQ(again.scores, play.scores);
    EXPECT_EQ(again.status, play.status);
    EXPECT_EQ(again.moves, play.moves);
  }
  EXPECT_EQ(ended, SEEDS) << "every game runs to its end";
}

class PlayReplaySeeds : public testing::TestWithParam<int> {};

TEST_P(PlayReplaySeeds, EverySeedReplaysToTheSameBoardAfterEveryMove) { playAndReplayEverySeed(GetParam(), false); }

TEST_P(PlayReplaySeeds, EverySeedWithStartBoostersReplaysToTheSameBoardAfterEveryMove) {
  playAndReplayEverySeed(GetParam(), true);
}

// Levels the pack lacks are skipped, so new demo levels join by themselves.
INSTANTIATE_TEST_SUITE_P(DemoLevels, PlayReplaySeeds, testing::Range(1, 77),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
