// Every demo level played frame by frame twice from the same seed: once as the
// game plays them, where a frame with nothing filed after a walk that moved
// no count passes over the each-frame list, and once walking the list in
// every frame. The boards after every frame, the frames, the results and the
// replay texts are the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pollek/support/PlayedLevel.h"

namespace {

using namespace playtest;

struct Played {
  std::vector<std::uint64_t> boards;
  std::string replay;
  int status = 0;
  std::uint64_t passed = 0;
};

Played play(const vantrel::DataSources& level, int number, int seed, bool passQuiet, int moves) {
  Played run;
  PlayedLevel game(level, number, seed);
  game.timeline->passQuietFrames(passQuiet);
  generators::RandomGenerator choice;
  choice.initSeed(seed);
  auto frames = [&] {
    game.stepEach([&] {
      run.boards.push_back(game.hash());
    });
  };
  frames();
  for (int m = 0; m < moves && game.status() == 0 && game.playRandomMove(choice); ++m) frames();
  run.replay = PlayedLevel::replayText();
  run.status = game.status();
  run.passed = game.timeline->quietFramesPassed();
  return run;
}

TEST(QuietFrames, EveryFrameIsTheSameWithTheWalkInEachFrame) {
  std::uint64_t passed = 0;
  // Every demo level; a second seed on plain 9x9, chests and colours, ghosts
  // and glass, ink, chests with ghosts.
  for (int number : demoLevelNumbers()) {
    const auto level = demoLevel(number);
    const bool twice = number == 6 || number == 20 || number == 28 || number == 47 || number == 69;
    for (int seed = 1; seed <= (twice ? 2 : 1); ++seed) {
      SCOPED_TRACE("level " + std::to_string(number) + " seed " + std::to_string(seed));
      const Played quiet = play(*level, number, seed, true, 6);
      const Played walked = play(*level, number, seed, false, 6);
      ASSERT_EQ(quiet.boards.size(), walked.boards.size());
      for (std::size_t n = 0; n < quiet.boards.size(); ++n)
        ASSERT_EQ(quiet.boards[n], walked.boards[n]) << "frame " << n;
      EXPECT_EQ(quiet.replay, walked.replay);
      EXPECT_EQ(quiet.status, walked.status);
      EXPECT_EQ(walked.passed, 0u);
      passed += quiet.passed;
    }
  }
  EXPECT_GT(passed, 1000u) << "cascades waiting for their views pass over the walk";
}

}  // namespace
