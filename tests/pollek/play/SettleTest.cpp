// Settle passes the display frames that only count in a row: a level played
// so must come out as one stepped a display frame at a time, down to the
// clocks' float sums and the move analysis' waits on the tween clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/tween/core/Animation.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/timeline/ReplayRecorder.h"

namespace playtest {
namespace {

struct Trace {
  std::vector<int> frames;
  std::vector<float> timelineTime;
  std::vector<float> timelineAhead;
  std::vector<float> tweenTime;
  std::vector<std::uint64_t> quiet;
  std::vector<std::uint64_t> hashes;
  std::vector<int> scores;
  std::string text;
};

Trace playSettling(int number, int seed, bool settle) {
  Trace trace;
  PlayedLevel played(*demoLevel(number), number, seed);
  generators::RandomGenerator choice;
  choice.initSeed(number * 17 + seed);
  auto untilSettled = [&] {
    if (settle)
      played.settle();
    else
      played.stepEach([] {});
    trace.frames.push_back(played.timeline->currentFrame());
    trace.timelineTime.push_back(played.timeline->getTime());
    trace.timelineAhead.push_back(played.timeline->frameTimeleft());
    trace.tweenTime.push_back(tween::core::Animation::getTimer());
    trace.quiet.push_back(played.timeline->quietFramesPassed());
  };
  untilSettled();
  // The hint move depends on when the analysis' waits end.
  for (int move = 0; move < 10 && played.status() == 0 && !played.timeline->destroyed(); ++move) {
    if (!played.playHintMove(choice)) break;
    untilSettled();
  }
  trace.hashes = played.cascadeHashes;
  trace.scores = played.cascadeScores;
  trace.text = timeline::ReplayRecorder::getInstance()->record();
  return trace;
}

TEST(Settle, PassesIdleFramesAsFrameByFrame) {
  for (const auto& [number, seed] : {std::pair{69, 1}, std::pair{20, 4}, std::pair{28, 2}, std::pair{4, 7}}) {
    SCOPED_TRACE("level " + std::to_string(number));
    const Trace settled = playSettling(number, seed, true);
    const Trace stepped = playSettling(number, seed, false);
    ASSERT_GT(settled.frames.size(), 2u);
    EXPECT_EQ(settled.frames, stepped.frames);
    EXPECT_EQ(settled.timelineTime, stepped.timelineTime);
    EXPECT_EQ(settled.timelineAhead, stepped.timelineAhead);
    EXPECT_EQ(settled.tweenTime, stepped.tweenTime);
    EXPECT_EQ(settled.quiet, stepped.quiet);
    EXPECT_EQ(settled.hashes, stepped.hashes);
    EXPECT_EQ(settled.scores, stepped.scores);
    EXPECT_EQ(settled.text, stepped.text);
  }
}

}  // namespace
}  // namespace playtest
