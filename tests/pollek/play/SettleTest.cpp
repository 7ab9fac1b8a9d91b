// Settle passes the display frames that only count in a row: a level played
// so must come out as one stepped a display frame at a time, down to the
// clocks' float sums and the move analysis' waits on the tween clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/animation/Juggler.h"
#include "display/tween/core/Animation.h"
#include "display/tween/core/LumenRootUpdater.h"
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

// A display clock member that does nothing.
struct Idle : lumen::animation::IAnimatable {
  void advanceTime(float) override {}
};

// Puts the tween clock last on the display clock, taken off and put back;
// true when the level's timeline then comes before it.
bool tweenClockLast(lumen::animation::Juggler& clock, const lumen::animation::IAnimatable* timeline) {
  std::size_t at = clock.size();
  for (std::size_t i = 0; i < clock.size(); ++i)
    if (clock.at(i) == timeline) at = i;
  for (std::size_t i = 0; i < clock.size(); ++i)
    if (auto* updater = dynamic_cast<tween::core::LumenRootUpdater*>(clock.at(i))) {
      clock.remove(updater);
      clock.add(updater);
      return at < clock.size();
    }
  return false;
}

Trace playSettling(int number, int seed, bool settle, lumen::animation::IAnimatable* third = nullptr,
                   bool timelineFirst = false) {
  Trace trace;
  PlayedLevel played(*demoLevel(number), number, seed);
  lumen::animation::Juggler* const clock = lumen::animation::Juggler::current();
  if (third != nullptr) clock->add(third);
  generators::RandomGenerator choice;
  choice.initSeed(number * 17 + seed);
  // The level's timeline joins the clock last whenever a hold of the move
  // analysis ends: the tween clock is put after it before each settle.
  bool timelineLed = false;
  auto untilSettled = [&] {
    if (timelineFirst && tweenClockLast(*clock, played.timeline)) timelineLed = true;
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
  EXPECT_EQ(timelineLed, timelineFirst);
  trace.hashes = played.cascadeHashes;
  trace.scores = played.cascadeScores;
  trace.text = timeline::ReplayRecorder::getInstance()->record();
  if (third != nullptr) clock->remove(third);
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

// The game passes its two clock members itself; a third member that does
// nothing leaves every display frame to the clock's own walk (and no frame
// to the idle passes), which must play the level the same.
TEST(Settle, TheGamesPassOverTwoClockMembersIsTheClocksOwn) {
  for (const auto& [number, seed] : {std::pair{66, 3}, std::pair{20, 4}, std::pair{4, 7}}) {
    SCOPED_TRACE("level " + std::to_string(number));
    // Settle calls the two itself, in the clock's order, whichever comes first.
    for (const auto& [settle, timelineFirst] : {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}}) {
      SCOPED_TRACE(std::string(settle ? "settled" : "stepped") + (timelineFirst ? ", timeline first" : ""));
      Idle idle;
      const Trace own = playSettling(number, seed, settle, nullptr, timelineFirst);
      const Trace walked = playSettling(number, seed, settle, &idle, timelineFirst);
      ASSERT_GT(own.frames.size(), 2u);
      EXPECT_EQ(own.frames, walked.frames);
      EXPECT_EQ(own.timelineTime, walked.timelineTime);
      EXPECT_EQ(own.timelineAhead, walked.timelineAhead);
      EXPECT_EQ(own.tweenTime, walked.tweenTime);
      EXPECT_EQ(own.quiet, walked.quiet);
      EXPECT_EQ(own.hashes, walked.hashes);
      EXPECT_EQ(own.scores, walked.scores);
      EXPECT_EQ(own.text, walked.text);
    }
  }
}

// settle(limit) plays at most `limit` display frames and says whether the
// level got there: played in short pieces of both lengths, where idle passes
// and the clock's members change run into the limit, the level comes out
// piece by piece as one stepped that many frames at a time.
TEST(Settle, StopsAtItsLimitAsSteppingDoes) {
  for (const auto& [number, seed] : {std::pair{66, 3}, std::pair{4, 7}, std::pair{69, 1}, std::pair{20, 4}}) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto play = [number = number, seed = seed](bool settle) {
      Trace trace;
      PlayedLevel played(*demoLevel(number), number, seed);
      generators::RandomGenerator choice;
      choice.initSeed(number * 31 + seed);
      played.settle();
      for (int move = 0; move < 10 && played.status() == 0 && !played.timeline->destroyed(); ++move) {
        if (!played.playHintMove(choice)) break;
        for (int piece = 0; piece < 20000 && played.busy(); ++piece) {
          const int limit = 1 + piece % 7;
          bool done = false;
          if (settle) {
            done = played.m3::HeadlessGame::settle(limit);
          } else {
            played.stepEach([] {}, limit);
            done = !played.busy();
          }
          trace.frames.push_back(played.timeline->currentFrame());
          trace.tweenTime.push_back(tween::core::Animation::getTimer());
          if (played.timeline->destroyed()) break;
          trace.quiet.push_back(done ? 1 : 0);
        }
      }
      trace.hashes = played.cascadeHashes;
      return trace;
    };
    const Trace settled = play(true);
    const Trace stepped = play(false);
    ASSERT_GT(settled.frames.size(), 8u);
    EXPECT_EQ(settled.frames, stepped.frames);
    EXPECT_EQ(settled.tweenTime, stepped.tweenTime);
    EXPECT_EQ(settled.quiet, stepped.quiet);
    EXPECT_EQ(settled.hashes, stepped.hashes);
  }
}

}  // namespace
}  // namespace playtest
