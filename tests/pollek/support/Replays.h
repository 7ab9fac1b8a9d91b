#pragma once
// Playing a demo level with a seeded player, and replaying its text.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/replay/PlayReplayParams.h"
#include "vantrel/game/timeline/replay/ReplayPlayer.h"
#include "vantrel/game/timeline/replay/ReplayText.h"

namespace playtest {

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
  // Frames the test itself played (a fast replay jumps over the others).
  int driven = 0;
};

// Up to `moves` moves, each after a pause of a few frames.
inline Game play(const vantrel::DataSources& level, int number, int seed, int moves,
                 const std::function<void(PlayedLevel&, int)>& beforeMove = {}) {
  Game game;
  PlayedLevel played(level, number, seed);
  generators::RandomGenerator choice;
  choice.initSeed(number * 31 + 7);
  played.settle();
  for (int n = 0; n < moves && played.status() == 0; ++n) {
    played.frames(choice.nextInt(30));
    if (beforeMove) beforeMove(played, n);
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

// Drives the replay frame by frame and counts the frames it drove.
inline Game replay(const vantrel::DataSources& level, int number, const std::string& text, bool fast = false) {
  Game game;
  const ReplayText parsed = ReplayText::read(text);
  EXPECT_FALSE(parsed.error) << *parsed.error;
  PlayedLevel played(level, parsed.level, parsed.seed);
  EXPECT_EQ(parsed.level, number);
  auto player = played.startReplay(parsed.records, fast);
  for (int n = 0; n < 200000 && player->actionStep() < player->stepCount(); ++n) {
    played.step();
    ++game.driven;
  }
  EXPECT_EQ(player->actionStep(), player->stepCount());
  played.settle();
  player->stop();
  game.text = ReplayRecorder::getInstance()->record();
  game.hashes = played.cascadeHashes;
  game.scores = played.cascadeScores;
  game.status = played.status();
  return game;
}

// Plays the level twice with one seed and replays the first game: all three
// must agree on the board after every cascade. Returns the first game.
inline Game playTwiceAndReplay(const vantrel::DataSources& level, int number, int seed, int moves,
                               const std::function<void(PlayedLevel&, int)>& beforeMove = {}) {
  const Game first = play(level, number, seed, moves, beforeMove);
  const Game second = play(level, number, seed, moves);
  EXPECT_EQ(second.hashes, first.hashes);
  EXPECT_EQ(second.text, first.text);
  const Game again = replay(level, number, first.text);
  EXPECT_EQ(again.hashes, first.hashes);
  EXPECT_EQ(again.status, first.status);
  return first;
}

}  // namespace playtest
