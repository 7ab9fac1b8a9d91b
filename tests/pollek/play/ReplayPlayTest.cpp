// Every demo level played by a seeded player and then replayed from the
// text it left: the same board at every cascade end, the same score, the
// same result and the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/replay/PlayReplayParams.h"
#include "vantrel/game/timeline/replay/ReplayPlayer.h"
#include "vantrel/game/timeline/replay/ReplayText.h"

namespace playtest {
namespace {

using timeline::ReplayRecorder;
using timeline::replay::PlayReplayParams;
using timeline::replay::ReplayPlayer;
using timeline::replay::ReplayText;

struct Game {
  std::string text;
  std::vector<std::uint64_t> hashes;
  std::vector<int> scores;
  int status = 0;
  int moves = 0;
};

// Up to `moves` moves, each after a pause of a few frames.
Game play(const vantrel::DataSources& level, int number, int seed, int moves) {
  Game game;
  PlayedLevel played(level, number, seed);
  generators::RandomGenerator choice;
  choice.initSeed(number * 31 + 7);
  played.settle();
  for (int n = 0; n < moves && played.status() == 0; ++n) {
    played.frames(choice.nextInt(30));
    if (!played.playRandomMove(choice)) break;
    played.settle();
    ++game.moves;
  }
  game.text = ReplayRecorder::getInstance()->record();
  game.hashes = played.cascadeHashes;
  game.scores = played.cascadeScores;
  game.status = played.status();
  return game;
}

Game replay(const vantrel::DataSources& level, int number, const std::string& text, bool fast = false) {
  Game game;
  const ReplayText parsed = ReplayText::read(text);
  EXPECT_FALSE(parsed.error) << *parsed.error;
  PlayedLevel played(level, parsed.level, parsed.seed);
  EXPECT_EQ(parsed.level, number);
  auto params = std::make_shared<PlayReplayParams>();
  params->replaySteps = parsed.records;
  params->skipDelays = fast;
  auto player = played.injector->instantiateUnmapped<ReplayPlayer>();
  player->initialize(params, nullptr, nullptr);
  player->start();
  for (int n = 0; n < 200000 && player->actionStep() < player->stepCount(); ++n) played.timeline->playNextFrame();
  EXPECT_EQ(player->actionStep(), player->stepCount());
  played.settle();
  player->stop();
  game.text = ReplayRecorder::getInstance()->record();
  game.hashes = played.cascadeHashes;
  game.scores = played.cascadeScores;
  game.status = played.status();
  return game;
}

TEST(ReplayPlayer, EveryDemoLevelReplaysToTheSameBoardsScoreAndResult) {
  const std::vector<int> numbers = demoLevelNumbers();
  ASSERT_GE(numbers.size(), 10u);
  for (int number : numbers) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = demoLevel(number);
    // Some seeds build a board without a move; the next one will do.
    Game original;
    for (int seed = 1000 + number; original.moves == 0 && seed < 1010 + number; ++seed)
      original = play(*level, number, seed, 8);
    ASSERT_GE(original.moves, 1);
    ASSERT_GE(original.hashes.size(), static_cast<std::size_t>(original.moves));
    const Game again = replay(*level, number, original.text);
    EXPECT_EQ(again.hashes, original.hashes);
    EXPECT_EQ(again.scores, original.scores);
    EXPECT_EQ(again.status, original.status);
    EXPECT_EQ(again.text, original.text);
  }
}

}  // namespace
}  // namespace playtest
