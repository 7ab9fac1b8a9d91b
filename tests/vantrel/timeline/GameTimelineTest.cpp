#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "foundation/MemoryLog.h"
#include "foundation/errors/IllegalOperationError.h"
#include "support/ErrorText.h"
#include "vantrel/admin/unitTest/GameTimelineUnitTest.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/ExplodeNoLockAction.h"
#include "vantrel/game/timeline/CallerOwned.h"
#include "vantrel/game/timeline/GameTimelineArrayPool.h"
#include "vantrel/game/timeline/ReplayBaseAction.h"
#include "vantrel/game/timeline/replay/ReplayPlayerSwipeAction.h"
#include "vantrel/timeline/TimelineFixture.h"

namespace timelinetest {
namespace {

using foundation::errors::IllegalOperationError;

TEST(GameTimelineClock, ElapsedTimeBecomesWholeFramesAndCarriesTheRest) {
  struct Case {
    float scale;
    std::vector<float> steps;
    std::vector<int> frames;  // frames played after each step
  };
  const Case cases[] = {
      {1, {0.025f, 0.005f}, {2, 3}},
      {2, {0.01f}, {2}},
      {1, {0.004f, 0.004f, 0.004f}, {0, 0, 1}},
      {500, {1.0f / 60}, {833}},
  };
  for (const Case& c : cases) {
    GameTimeline timeline;
    timeline.timeScale = c.scale;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      timeline.advanceTime(c.steps[i]);
      EXPECT_EQ(timeline.currentFrame(), c.frames[i]) << "scale " << c.scale << " step " << i;
    }
  }
  GameTimeline timeline;
  timeline.advanceTime(0.025f);
  EXPECT_NEAR(timeline.getTime(), 0.025f, 1e-7);
  EXPECT_NEAR(timeline.frameTimeleft(), 0.005f, 1e-6);
}

// An action that lets go of the timeline's last share inside a frame: the
// frames' own share keeps it to the end of advanceTime. A caller that says it
// owns a share is the one left, and the frames take none of their own.
TEST(GameTimelineClock, AFrameHoldsItsTimelineUnlessTheCallerOwnsIt) {
  for (const bool callerOwns : {false, true}) {
    Board board;
    std::shared_ptr<GameTimeline> caller = callerOwns ? board.timeline : nullptr;
    GameTimeline* const timeline = board.timeline.get();
    timeline::ownedByCaller(*timeline, callerOwns);
    const std::weak_ptr<GameTimeline> watch = board.timeline;
    long shares = 0;
    bool aliveInFrame = false;
    auto drop = board.probe("drop");
    drop->then = [&] {
      shares = watch.use_count();
      board.timeline.reset();
      aliveInFrame = !watch.expired();
    };
    timeline->addActionToFrame(drop, 0);
    drop.reset();
    timeline->advanceTime(0.015f);
    EXPECT_EQ(shares, 2) << "caller owns: " << callerOwns;
    EXPECT_TRUE(aliveInFrame) << "caller owns: " << callerOwns;
    EXPECT_EQ(watch.expired(), !callerOwns) << "the frames' share goes with advanceTime";
    if (callerOwns) {
      EXPECT_EQ(timeline->currentFrame(), 1);
      caller.reset();
      EXPECT_TRUE(watch.expired());
    }
  }
}

// The time the display clock is ahead of the frames: frameTimeAhead reads it
// and leaves the clocks as they were, frameTimeleft brings a frame clock that
// is ahead back to the display time; time given away to a trial move while
// held is no longer ahead.
TEST(GameTimelineClock, TimeAheadOfTheFramesIsReadWithoutTouchingTheClocks) {
  GameTimeline read;
  GameTimeline corrected;
  for (GameTimeline* timeline : {&read, &corrected}) {
    // Two frames played with no display time: the frames are 0.02 s ahead.
    timeline->playNextFrame();
    timeline->playNextFrame();
    timeline->advanceTime(0.004f);
  }
  EXPECT_EQ(read.frameTimeAhead(), 0);
  EXPECT_EQ(read.frameTimeAhead(), 0);
  EXPECT_EQ(corrected.frameTimeleft(), 0);
  for (GameTimeline* timeline : {&read, &corrected}) timeline->advanceTime(0.003f);
  EXPECT_EQ(read.frameTimeAhead(), 0) << "the frames are still 0.013 s ahead";
  EXPECT_NEAR(corrected.frameTimeAhead(), 0.003f, 1e-6) << "brought back to 0.004 s, then 0.003 s more";

  Board board;
  auto take = board.probe("take");
  take->then = [&board] { board.timeline->hold(true); };
  board.timeline->addActionToFrame(take, 1);
  board.timeline->advanceTime(0.055f);
  ASSERT_EQ(board.timeline->currentFrame(), 2) << "the rest of the step went to the trial move";
  board.timeline->hold(false);
  EXPECT_NEAR(board.timeline->frameTimeAhead(), 0, 1e-6);
  board.timeline->advanceTime(0.003f);
  EXPECT_NEAR(board.timeline->frameTimeAhead(), 0.003f, 1e-6);
}

// Frames counted off together (a long display step between cycles) sum to
// the frames' time exactly as frame by frame: in one step while every
// partial sum is exact, one by one where a sum of fine bits (a display time
// taken back) rounds as it grows.
TEST(GameTimelineClock, FramesCountedOffTogetherSumAsFrameByFrame) {
  struct Case {
    float takenBack;  // display time the frame clock is brought back to (0: none)
    float step;       // one display step, counted off whole
  };
  // The third's 999 frames round otherwise in one step than one by one.
  const Case cases[] = {{0, 9.99f}, {0.3333333f, 9.99f}, {2.4254458441674842e-09f, 9.995f}, {1e-9f, 0.5f}};
  for (const Case& c : cases) {
    GameTimeline together;
    GameTimeline byFrame;
    for (GameTimeline* timeline : {&together, &byFrame}) {
      if (c.takenBack == 0) continue;
      for (int i = 0; i < 100; ++i) timeline->playNextFrame();
      timeline->advanceTime(c.takenBack);
      timeline->frameTimeleft();
    }
    ASSERT_EQ(together.framesTime(), byFrame.framesTime());
    together.advanceTime(c.step);
    const int frames = together.currentFrame() - byFrame.currentFrame();
    ASSERT_GT(frames, 40) << c.step;
    for (int i = 0; i < frames; ++i) {
      byFrame.playNextFrame();
      // Read at every frame: summed one at a time.
      (void)byFrame.framesTime();
    }
    EXPECT_EQ(together.framesTime(), byFrame.framesTime()) << "taken back to " << c.takenBack << ", step " << c.step;
  }
}

// In long steps of the display clock the frames that would only count are
// counted off together: the same actions run in the same frames, the cycle
// ends in the same frame and as many frames pass as quiet as frame by frame.
TEST(GameTimelineClock, LongStepsPlayAsFrameByFrame) {
  // Frames on both sides of the ring's length and its wrap, from the map and
  // from the ring; in a cycle and between cycles. Some actions file more as
  // they run, nearer than what waits and past the ring's length; the clock
  // passes idle frames first where it can (as the headless game does) or
  // only advances.
  for (const bool cycle : {true, false}) {
    auto setUp = [cycle](Board& board) {
      board.timeline->startGame();
      if (cycle) board.timeline->startCycle(0);
      for (const int frame : {5, 127, 128, 129, 256, 300, 555}) {
        auto probe = board.probe("at" + std::to_string(frame));
        if (frame == 5 || frame == 300)
          probe->then = [&board, frame] {
            board.timeline->addAction(board.probe("then" + std::to_string(frame)), 0.01f);
            board.timeline->addActionToFrame(board.probe("far" + std::to_string(frame)), frame + 140);
          };
        board.timeline->addActionToFrame(probe, frame);
      }
    };
    for (const bool passIdle : {false, true}) {
      for (const float step : {0.01f, 0.37f, 1.28f, 5.0f}) {
        Board clock;
        setUp(clock);
        int passed = 0;
        for (int n = 0; n < 1000 && clock.timeline->currentFrame() < 700; ++n) {
          const int idle = passIdle ? clock.timeline->passIdleFrames(step, 50) : 0;
          passed += idle;
          if (idle == 0) clock.timeline->advanceTime(step);
        }
        // Steps of 5 s leave no idle step before the run's end.
        if (passIdle && step < 5) { EXPECT_GT(passed, 0) << step << " cycle " << cycle; }
        Board frames;
        setUp(frames);
        frames.playTo(clock.timeline->currentFrame());
        EXPECT_EQ(clock.journal, frames.journal) << step << " cycle " << cycle << " pass idle " << passIdle;
        EXPECT_EQ(std::count_if(clock.journal.begin(), clock.journal.end(),
                                [](const std::string& entry) { return entry.rfind("at", 0) == 0; }),
                  7)
            << step << " cycle " << cycle;
        EXPECT_EQ(clock.timeline->quietFramesPassed(), frames.timeline->quietFramesPassed()) << step;
        if (cycle) { EXPECT_GT(clock.timeline->quietFramesPassed(), 200u) << step; }
        EXPECT_FALSE(clock.timeline->cycleStarted()) << step;
      }
    }
  }
}

TEST(GameTimelineClock, DelaysConvertToWholeFrames) {
  GameTimeline timeline;
  const std::pair<float, int> cases[] = {{0.05f, 5},  {0.1f, 10},   {0.2f, 20},   {0.3f, 30},  {0.35f, 35},
                                         {1.6f, 160}, {2.4f, 240}, {0.009f, 0}, {0.0f, 0}};
  for (const auto& [delay, frames] : cases) EXPECT_EQ(timeline.floor(delay * 100.0f), frames) << delay;
  // The largest fraction a float holds still truncates.
  EXPECT_EQ(timeline.floor(std::nextafter(3.0f, 0.0f)), 2);
}

TEST(GameTimelineSchedule, ZeroDelayOutsideAFrameRunsAtOnceAndHoldsNothing) {
  Board board;
  auto action = board.probe("now");
  board.timeline->addAction(action, 0);
  EXPECT_EQ(board.journal, Journal{"now@0"});
  EXPECT_EQ(action->addedCount, 1);
  EXPECT_EQ(board.timeline->cycleLockCount(), 0);
  EXPECT_TRUE(board.timeline->isTimelineEmpty());
  // An action without a factory gets the timeline's.
  EXPECT_EQ(action->factory, board.factory.get());
}

TEST(GameTimelineSchedule, ActionsScheduledInsideAndOutsideFramesLandWhereCallersExpect) {
  struct Case {
    const char* what;
    float delay;
    bool fromFrame;  // scheduled by an action of frame 10, else after frame 10
    int frame;
  };
  const Case cases[] = {
      {"zero in frame", 0, true, 10},     {"0.005 in frame", 0.005f, true, 10}, {"0.01 in frame", 0.01f, true, 11},
      {"0.3 in frame", 0.3f, true, 40},   {"0.005 after", 0.005f, false, 12},  {"0.01 after", 0.01f, false, 12},
      {"0.3 after", 0.3f, false, 41},
  };
  for (const Case& c : cases) {
    Board board;
    auto late = board.probe("late");
    if (c.fromFrame) {
      auto first = board.probe("first");
      auto second = board.probe("second");
      first->then = [&] { board.timeline->addAction(late, c.delay); };
      board.timeline->addActionToFrame(first, 10);
      board.timeline->addActionToFrame(second, 10);
      board.playTo(41);
    } else {
      board.playTo(11);
      board.timeline->addAction(late, c.delay);
      board.playTo(42);
    }
    const std::string expected = "late@" + std::to_string(c.frame);
    EXPECT_NE(std::find(board.journal.begin(), board.journal.end(), expected), board.journal.end()) << c.what;
    if (c.fromFrame && c.frame == 10) {
      EXPECT_EQ(board.journal, (Journal{"first@10", "second@10", "late@10"})) << c.what;
    }
  }
}

TEST(GameTimelineSchedule, ImmediateActionsRunInsideTheSchedulingAction) {
  Board board;
  auto first = board.probe("first");
  auto second = board.probe("second");
  auto now = board.probe("now");
  now->immediate = true;
  first->then = [&] { board.timeline->addAction(now, 0); };
  board.timeline->addActionToFrame(first, 3);
  board.timeline->addActionToFrame(second, 3);
  board.playTo(4);
  EXPECT_EQ(board.journal, (Journal{"first@3", "now@3", "second@3"}));
}

TEST(GameTimelineSchedule, ImmediateActionsNestOnlySoDeepAndTheRestWaitsAFrame) {
  // Bonuses that reach each other before any is destroyed would add one
  // another without end; past the nesting bound the chain goes on next frame.
  Board board;
  int depth = 0, deepest = 0, ran = 0;
  std::function<void()> next = [&] {
    if (ran == 200) return;
    auto link = board.probe("link");
    link->then = [&] {
      ++ran;
      ++depth;
      deepest = std::max(deepest, depth);
      next();
      --depth;
    };
    board.timeline->addAction(link, 0);
  };
  board.playTo(5);
  next();
  EXPECT_EQ(ran, 64);
  EXPECT_EQ(deepest, 64);
  board.playTo(10);
  EXPECT_EQ(ran, 200);
  EXPECT_LE(deepest, 64);
  EXPECT_TRUE(board.timeline->isTimelineEmpty());
}

// The line that says a chain went too deep is kept unformatted until the
// log is read, and then reads as it always did.
TEST(GameTimelineSchedule, TheTooDeepLineReadsInFullWhenTheLogIsRead) {
  Board board;
  int ran = 0;
  std::function<void()> next = [&] {
    if (ran == 70) return;
    auto link = board.probe("link");
    link->then = [&] {
      ++ran;
      next();
    };
    board.timeline->addAction(link, 0);
  };
  board.playTo(5);
  const std::size_t before = foundation::MemoryLog::instance().lines().size();
  next();
  const std::vector<std::string>& lines = foundation::MemoryLog::instance().lines();
  ASSERT_EQ(lines.size(), before + 1);
  EXPECT_EQ(lines.back(), "Actions nested 64 deep on frame " + std::to_string(board.timeline->currentFrame()) +
                              "; the next one waits for the next frame \n");
}

// An action made in place runs exactly where adding it without delay would
// run it at once; anywhere addAction would file it, nothing runs and the
// caller is told to add one.
TEST(GameTimelineSchedule, AnActionRunInPlaceRunsOnlyWhereAddingItWouldRunItAtOnce) {
  struct Case {
    const char* what;
    bool inFrame;
    bool immediate;
    float offset;
    bool runs;
  };
  const Case cases[] = {
      {"between frames", false, false, 0, true},
      {"inside a frame, allowed at once", true, true, 0, true},
      {"inside a frame, not allowed at once", true, false, 0, false},
      {"with an offset", false, true, 0.05f, false},
  };
  for (const Case& c : cases) {
    Board board;
    Probe inPlace("inPlace", board.journal, *board.timeline);
    inPlace.immediate = c.immediate;
    inPlace.extra = c.offset;
    bool ran = false;
    if (c.inFrame) {
      auto outer = board.probe("outer");
      outer->then = [&] { ran = board.timeline->runNow(inPlace); };
      board.timeline->addActionToFrame(outer, 2);
      board.playTo(3);
    } else {
      board.playTo(2);
      ran = board.timeline->runNow(inPlace);
    }
    EXPECT_EQ(ran, c.runs) << c.what;
    EXPECT_EQ(inPlace.addedCount, c.runs ? 1 : 0) << c.what;
    Journal expected;
    if (c.inFrame) expected.push_back("outer@2");
    if (c.runs) expected.push_back("inPlace@2");
    EXPECT_EQ(board.journal, expected) << c.what;
    EXPECT_TRUE(board.timeline->isTimelineEmpty()) << c.what;
  }
  // A timeline whose filing is replaced files as it chooses.
  struct Replaced : GameTimeline {
    void addAction(ActionPtr action, float delay) override { GameTimeline::addAction(std::move(action), delay); }
  } replaced;
  Journal journal;
  Probe inPlace("inPlace", journal, replaced);
  EXPECT_FALSE(replaced.runNow(inPlace));
  EXPECT_TRUE(journal.empty());
  // The board copy's shares its filing.
  admin::unitTest::GameTimelineUnitTest copy;
  Probe plain("plain", journal, copy);
  EXPECT_TRUE(copy.runNow(plain));
  EXPECT_EQ(journal.size(), 1u);
}

// A recorded move: runs `then` as the replay player's record does.
class Recorded : public vantrel::game::timeline::ReplayBaseAction {
 public:
  void execute() override { then(); }
  std::function<void()> then;
};

TEST(GameTimelineSchedule, RecordedInputPlaysAsThePlayersInputBetweenFrames) {
  // The player's move: a swap scheduled without a delay between frames 9 and
  // 10 runs at once, and so does the explosion it schedules without a delay,
  // before the rest of the swap.
  auto move = [](Board& board) {
    auto swap = board.probe("swap");
    swap->then = [&board] {
      board.timeline->addAction(board.probe("explode"), 0);
      board.journal.push_back("swap done");
    };
    board.timeline->addAction(swap, 0);
  };
  const Journal expected{"swap@10", "explode@10", "swap done", "frame@10"};
  Board live;
  live.timeline->addActionToFrame(live.probe("frame"), 10);
  live.playTo(10);
  move(live);
  live.playTo(11);
  EXPECT_EQ(live.journal, expected);

  // The same move recorded at frame 10, filed after the frame's own action.
  Board replayed;
  replayed.timeline->addActionToFrame(replayed.probe("frame"), 10);
  auto record = std::make_shared<Recorded>();
  record->then = [&] { move(replayed); };
  replayed.timeline->addActionToFrame(record, 10);
  replayed.playTo(11);
  EXPECT_EQ(replayed.journal, expected);
  EXPECT_EQ(replayed.timeline->cycleLockCount(), 0);
  EXPECT_TRUE(replayed.timeline->isTimelineEmpty());

  // The replayed chain drag's steps hold the cycle until their frame, then release it.
  Board swipe;
  swipe.timeline->addActionToFrame(std::make_shared<vantrel::game::timeline::replay::ReplayPlayerEndSwipeAction>(), 3);
  EXPECT_EQ(swipe.timeline->cycleLockCount(), 1);
  swipe.playTo(4);
  EXPECT_EQ(swipe.timeline->cycleLockCount(), 0);
  EXPECT_TRUE(swipe.timeline->isTimelineEmpty());
}

// Many records of one frame among its own actions: each record runs once, in
// filing order, before the frame's actions; what a record files under the
// frame joins in (a record last, a frame action after the others), and the
// counts come back to nothing.
TEST(GameTimelineSchedule, ManyRecordsInOneFramePlayInOrderBeforeTheFramesActions) {
  Board board;
  GameTimeline& timeline = *board.timeline;
  constexpr int RECORDS = 2000;
  Journal expected;
  Journal frameActions;
  std::vector<std::shared_ptr<Recorded>> records;
  for (int n = 0; n < RECORDS; ++n) {
    if (n % 3 == 0) {
      const std::string name = "f" + std::to_string(n);
      timeline.addActionToFrame(board.probe(name), 10);
      frameActions.push_back(name + "@10");
    }
    auto record = std::make_shared<Recorded>();
    record->then = [&board, n] { board.journal.push_back("r" + std::to_string(n)); };
    timeline.addActionToFrame(record, 10);
    records.push_back(record);
    expected.push_back("r" + std::to_string(n));
  }
  // The first record files an action and a record under its own frame; that
  // record, the list's last entry when it runs, files another pair.
  auto late = std::make_shared<Recorded>();
  auto later = std::make_shared<Recorded>();
  later->then = [&board] { board.journal.push_back("later"); };
  late->then = [&] {
    board.journal.push_back("late");
    timeline.addActionToFrame(board.probe("h"), 10);
    timeline.addActionToFrame(later, 10);
  };
  const auto first = records.front()->then;
  records.front()->then = [&, first] {
    first();
    timeline.addActionToFrame(board.probe("g"), 10);
    timeline.addActionToFrame(late, 10);
  };
  expected.push_back("late");
  expected.push_back("later");
  expected.insert(expected.end(), frameActions.begin(), frameActions.end());
  expected.push_back("g@10");
  expected.push_back("h@10");
  board.playTo(11);
  EXPECT_EQ(board.journal, expected);
  EXPECT_EQ(timeline.cycleLockCount(), 0);
  EXPECT_TRUE(timeline.isTimelineEmpty());
}

TEST(GameTimelineSchedule, OffsetAddsToTheDelay) {
  Board board;
  auto action = board.probe("a");
  action->extra = 0.05f;
  board.timeline->addAction(action, 0.1f);
  board.playTo(20);
  EXPECT_EQ(board.journal, Journal{"a@15"});
}

TEST(GameTimelineSchedule, HeadlessBoardSkipsViewsButTheyStillHoldTheCycle) {
  Board board;
  board.field->unitTest = true;
  auto view = board.probe("view");
  view->view = true;
  board.timeline->addAction(view, 0.2f);
  EXPECT_EQ(view->addedCount, 1);
  EXPECT_EQ(board.timeline->cycleLockCount(), 1);
  board.playTo(20);
  EXPECT_EQ(board.timeline->cycleLockCount(), 1);
  board.playTo(21);
  EXPECT_EQ(board.timeline->cycleLockCount(), 0);
  EXPECT_TRUE(board.journal.empty());
  // Executed at once outside a frame: still skipped.
  board.timeline->addAction(view, 0);
  EXPECT_TRUE(board.journal.empty());
}

TEST(GameTimelineSchedule, ReplayActionsDoNotCountAsPendingWork) {
  Board board;
  board.timeline->addActionToFrame(std::make_shared<vantrel::game::timeline::ReplayBaseAction>(), 5000);
  EXPECT_TRUE(board.timeline->isTimelineEmpty());
  EXPECT_EQ(board.timeline->cycleLockCount(), 0);
  board.timeline->addAction(board.probe("work"), 0.5f);
  EXPECT_FALSE(board.timeline->isTimelineEmpty());
  board.playTo(51);
  EXPECT_TRUE(board.timeline->isTimelineEmpty());
}

TEST(GameTimelineSchedule, AnActionFiledUnderAPlayedFrameStillRunsAndReleasesTheCycle) {
  Board board;
  board.timeline->startGame();
  board.timeline->startCycle(0);
  board.timeline->addAction(board.probe("hold"), 0.1f);
  board.playTo(5);
  auto stale = board.probe("stale");
  stale->then = [&] { board.timeline->addActionToFrame(board.probe("inner"), 2); };
  board.timeline->addActionToFrame(stale, 1);
  board.playTo(12);
  EXPECT_EQ(board.journal, (Journal{"stale@5", "inner@5", "hold@10", "CASCADE_COMPLETE@11"}));
}

TEST(GameTimelineSchedule, FramesFarAheadPlayOnTheirFrameInFilingOrder) {
  Board board;
  // Filed before the first frame, at distances around a second and beyond.
  for (int frame : {400, 127, 128, 129, 255, 256, 1000})
    board.timeline->addActionToFrame(board.probe("far" + std::to_string(frame)), frame);
  auto mid = board.probe("mid");
  mid->then = [&] {
    // Joins frames filed earlier from further away, and files in turn at and
    // past a second from now.
    for (int frame : {1000, 400, 427, 428, 429})
      board.timeline->addActionToFrame(board.probe("mid" + std::to_string(frame)), frame);
  };
  board.timeline->addActionToFrame(mid, 300);
  board.playTo(1001);
  EXPECT_EQ(board.journal, (Journal{"far127@127", "far128@128", "far129@129", "far255@255", "far256@256", "mid@300",
                                    "far400@400", "mid400@400", "mid427@427", "mid428@428", "mid429@429",
                                    "far1000@1000", "mid1000@1000"}));
  EXPECT_TRUE(board.timeline->isTimelineEmpty());
}

// A new timeline makes sure of free frame lists while its board is set up;
// another asking for fewer makes none.
TEST(GameTimelineSchedule, NewTimelinesTopUpTheFreeFrameLists) {
  using vantrel::game::timeline::GameTimelineArrayPool;
  std::vector<std::unique_ptr<GameTimelineArrayPool::ActionList>> held;
  while (GameTimelineArrayPool::pooledCount() > 0) held.push_back(GameTimelineArrayPool::borrowObject());
  {
    Board board;
    EXPECT_GE(GameTimelineArrayPool::pooledCount(), 64u);
  }
  const std::size_t pooled = GameTimelineArrayPool::pooledCount();
  GameTimelineArrayPool::keepFree(pooled - 1);
  EXPECT_EQ(GameTimelineArrayPool::pooledCount(), pooled);
  auto list = GameTimelineArrayPool::borrowObject();
  EXPECT_TRUE(list->empty());
  EXPECT_GE(list->capacity(), 32u);
  GameTimelineArrayPool::returnObject(std::move(list));
  for (auto& kept : held) GameTimelineArrayPool::returnObject(std::move(kept));
}

TEST(GameTimelineSchedule, PlayedFrameListsGoBackToThePool) {
  Board board;
  for (int i = 0; i < 3; ++i) board.timeline->addAction(board.probe("a"), 0.01f * static_cast<float>(i + 1));
  const std::size_t pooled = vantrel::game::timeline::GameTimelineArrayPool::pooledCount();
  board.playTo(5);
  EXPECT_EQ(vantrel::game::timeline::GameTimelineArrayPool::pooledCount(), pooled + 3);
  auto list = vantrel::game::timeline::GameTimelineArrayPool::borrowObject();
  EXPECT_TRUE(list->empty());
  vantrel::game::timeline::GameTimelineArrayPool::returnObject(std::move(list));
}

// Filed bare, the action is the only one of its frame: it runs there as a
// list would run it and is let go right after; an action filed later under
// that frame first turns it into a shared one ahead of it.
class BareProbe : public GameTimeline::BareAction {
 public:
  BareProbe(Board& board, std::string name) : _board(board), _name(name), _probe(board.probe(name)) {
    _probe->init(board.factory.get());
  }
  timeline::IGameTimelineAction& action() override { return *_probe; }
  GameTimeline::ActionPtr share() override { return _board.probe(_name + " shared"); }
  void letGo() override {
    _board.journal.push_back(_name + " let go@" + std::to_string(_board.timeline->currentFrame()));
  }

 private:
  Board& _board;
  std::string _name;
  std::shared_ptr<Probe> _probe;
};

TEST(GameTimelineSchedule, ABareActionRunsAloneOnItsFrameOrSharedAheadOfWhatJoinsIt) {
  Board board;
  GameTimeline& timeline = *board.timeline;
  BareProbe alone(board, "alone");
  BareProbe joined(board, "joined");
  BareProbe refused(board, "refused");
  ASSERT_TRUE(timeline.fileBare(alone, 0.05f));
  ASSERT_TRUE(timeline.fileBare(joined, 0.08f));
  EXPECT_EQ(timeline.lastFiledFor(0.05f), &alone.action());
  EXPECT_EQ(timeline.cycleLockCount(), 2);
  EXPECT_FALSE(timeline.isTimelineEmpty());
  // A frame already filed, one that would run at once and one past the ring
  // are left to addAction.
  EXPECT_FALSE(timeline.fileBare(refused, 0.05f));
  EXPECT_FALSE(timeline.fileBare(refused, 0));
  EXPECT_FALSE(timeline.fileBare(refused, 2.0f));
  timeline.addAction(board.probe("after"), 0.08f);
  board.playTo(10);
  EXPECT_EQ(board.journal, (Journal{"alone@5", "alone let go@5", "joined shared@8", "after@8"}));
  EXPECT_EQ(timeline.cycleLockCount(), 0);
  EXPECT_TRUE(timeline.isTimelineEmpty());
}

TEST(GameTimelineSchedule, EachFrameActionsRunAfterTheFrameAndAddedOnesWaitAFrame) {
  Board board;
  auto late = board.probe("late");
  auto every = board.probe("every");
  every->then = [&] {
    if (board.timeline->currentFrame() == 2) board.timeline->addEachFrame(late);
  };
  board.timeline->addEachFrame(every);
  board.timeline->addActionToFrame(board.probe("filed"), 1);
  board.playTo(3);
  // The frame number is already the next one when each-frame actions run.
  EXPECT_EQ(board.journal, (Journal{"every@1", "filed@1", "every@2", "every@3", "late@3"}));
  EXPECT_EQ(every->addedCount, 1);
}

TEST(GameTimelineLifecycle, StartRulesAndMessages) {
  Board board;
  EXPECT_EQ(testsupport::errorText([&] { board.timeline->startCycle(0); }),
            "Timeline is inactive - can't start cycle. Call Gametimeline.startGame first");
  int started = 0;
  auto onStart = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++started; });
  board.dispatcher->addEventListener("GAME_START", onStart);
  board.timeline->startGame();
  board.dispatcher->removeEventListener("GAME_START", onStart);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(board.timeline->isGameStarted());
  EXPECT_EQ(testsupport::errorText([&] { board.timeline->startGame(); }), "Can't start game twice !");
  EXPECT_THROW(board.timeline->startGame(), IllegalOperationError);
}

TEST(GameTimelineLifecycle, CycleModesThatMayInterruptARunningCycle) {
  Board board;
  Mechanic mechanic("m", board.journal);
  board.pipeline->addEnd(&mechanic);
  board.timeline->startGame();
  board.timeline->addAction(board.probe("hold"), 1.0f);

  board.timeline->startCycle(0);
  board.timeline->startCycle(0);
  EXPECT_EQ(mechanic.reasons, std::vector<std::string>{"USER_MOVE"});
  EXPECT_EQ(testsupport::errorText([&] { board.timeline->startCycle(2); }),
            "Never supposed to be here mode: 2");

  Board chest;
  chest.timeline->startGame();
  chest.timeline->addAction(chest.probe("hold"), 1.0f);
  chest.timeline->startCycle(5);
  chest.timeline->startCycle(2);
  EXPECT_EQ(chest.timeline->currentMode(), 2);
  EXPECT_TRUE(chest.timeline->cycleStarted());
}

TEST(GameTimelineLifecycle, TheCycleIsAskedToEndAfterTheFrameOfItsLastLockingAction) {
  Board board;
  Mechanic mechanic("asked", board.journal);
  board.pipeline->addEnd(&mechanic);
  board.timeline->addEachFrame(board.probe("every"));
  board.timeline->startGame();
  board.timeline->startCycle(0);
  auto open = board.probe("free");
  open->locks = false;
  board.timeline->addActionToFrame(open, 60);
  board.timeline->addActionToFrame(board.probe("last"), 50);
  board.journal.clear();
  board.playTo(49);
  EXPECT_EQ(board.journal.size(), 49u);
  board.journal.clear();
  board.playTo(52);
  EXPECT_EQ(board.journal, (Journal{"every@50", "last@50", "every@51", "asked", "CASCADE_COMPLETE@51", "every@52"}));
  EXPECT_FALSE(board.timeline->cycleStarted());
  EXPECT_EQ(board.timeline->cycleEndedCount(), 1);
}

TEST(GameTimelineLifecycle, DestroyedTimelineFilesButExecutesNothing) {
  Board board;
  auto stopper = board.probe("stop");
  stopper->then = [&] { board.timeline->destroy(); };
  board.timeline->addActionToFrame(stopper, 1);
  board.timeline->addActionToFrame(board.probe("same"), 1);
  board.timeline->addActionToFrame(board.probe("next"), 2);
  board.timeline->advanceTime(0.05f);
  EXPECT_EQ(board.journal, Journal{"stop@1"});
  EXPECT_EQ(board.timeline->currentFrame(), 2);
  auto later = board.probe("later");
  board.timeline->addAction(later, 0);
  EXPECT_EQ(later->addedCount, 1);
  EXPECT_EQ(board.journal, Journal{"stop@1"});
}

TEST(GameTimelineLifecycle, JoinsAndLeavesTheDisplayClock) {
  lumen::animation::Juggler juggler;
  lumen::animation::Juggler::setCurrent(&juggler);
  {
    Board board;
    board.timeline->pausedReplay = true;
    board.timeline->addJugger();
    EXPECT_FALSE(juggler.contains(board.timeline.get()));
    board.timeline->pausedReplay = false;
    board.timeline->startGame();
    EXPECT_TRUE(juggler.contains(board.timeline.get()));
    juggler.advanceTime(0.03f);
    EXPECT_EQ(board.timeline->currentFrame(), 3);
    board.timeline->removeJugger();
    juggler.advanceTime(0.03f);
    EXPECT_EQ(board.timeline->currentFrame(), 3);
    board.timeline->addJugger();
  }
  // A timeline that goes away leaves the clock.
  juggler.advanceTime(0.03f);
  lumen::animation::Juggler::setCurrent(nullptr);
}

// Explosions filed on a bare timeline: taking them needs nothing.
class QuietExplode : public timeline::actions::ExplodeAction {
 public:
  using ExplodeAction::ExplodeAction;
  void added() override {}
};
class QuietNoLockExplode : public timeline::actions::ExplodeNoLockAction {
 public:
  using ExplodeNoLockAction::ExplodeNoLockAction;
  void added() override {}
};

// The board copy's timeline keeps the stone of every explosion filed on it,
// of any subclass, and of nothing else, however often a class comes back.
TEST(GameTimelineUnitTestRecord, KeepsTheStonesOfExplosionsOnly) {
  admin::unitTest::GameTimelineUnitTest copy;
  Journal journal;
  std::vector<GameStonePtr> stones;
  for (int i = 0; i < 3; ++i) {
    stones.push_back(std::make_shared<GameStone>(StoneType::RED, i, 0));
    copy.addAction(std::make_shared<QuietExplode>(std::make_shared<Explosion>(stones.back())), 1);
    copy.addAction(std::make_shared<Probe>("plain", journal, copy), 1);
    stones.push_back(std::make_shared<GameStone>(StoneType::BLUE, i, 1));
    copy.addAction(std::make_shared<QuietNoLockExplode>(std::make_shared<Explosion>(stones.back())), 1);
  }
  EXPECT_EQ(copy.explodedStones(), stones);
  // Not run in place past the record.
  QuietExplode inPlace(std::make_shared<Explosion>(std::make_shared<GameStone>(StoneType::RED, 5, 5)));
  EXPECT_FALSE(copy.runNow(inPlace));
  EXPECT_EQ(copy.explodedStones(), stones);
}

// An action's body run without the action runs exactly where runNow would
// run the action and moves the change count as much; the subclass's answer
// for the sample's class holds.
TEST(GameTimelineSchedule, ABodyRunInPlaceRunsWhereItsActionWouldAndCountsAsMuch) {
  using timeline::IGameTimelineAction;
  const auto compare = [](GameTimeline& on, IGameTimelineAction& sample, IGameTimelineAction& action, bool runs,
                          const char* what) {
    const std::uint64_t start = on.changes();
    EXPECT_EQ(on.runNow(action), runs) << what;
    const std::uint64_t made = on.changes() - start;
    bool played = false;
    EXPECT_EQ(on.runNowAs(sample, [&] { played = true; }), runs) << what;
    EXPECT_EQ(played, runs) << what;
    EXPECT_EQ(on.changes() - start - made, made) << what;
  };
  Journal journal;
  const auto probe = [&](GameTimeline& timeline) {
    auto made = std::make_shared<Probe>("probe", journal, timeline);
    made->immediate = true;
    return made;
  };
  Board board;
  auto sample = probe(*board.timeline);
  compare(*board.timeline, *sample, *probe(*board.timeline), true, "between frames");
  auto outer = board.probe("outer");
  outer->then = [&] { compare(*board.timeline, *sample, *probe(*board.timeline), true, "inside a frame"); };
  board.timeline->addActionToFrame(outer, 2);
  board.playTo(3);
  struct Replaced : GameTimeline {
    void addAction(ActionPtr action, float delay) override { GameTimeline::addAction(std::move(action), delay); }
  } replaced;
  compare(replaced, *probe(replaced), *probe(replaced), false, "filing replaced");
  admin::unitTest::GameTimelineUnitTest copy;
  QuietExplode explode(std::make_shared<Explosion>(std::make_shared<GameStone>(StoneType::RED, 5, 5)));
  compare(copy, explode, explode, false, "an explosion on the board copy");
  compare(copy, *probe(copy), *probe(copy), true, "a plain action on the board copy");
}

// A view that would draw nothing, left out where it is added without delay,
// counts as its run would have: the board's count moves, the model's does
// not, and nothing is left pending. Where its run would wait for the next
// frame, or cannot be told from the filing, the caller is told to add it.
TEST(GameTimelineSchedule, AViewLeftOutCountsAsItsRunAndOnlyWhereItWouldRunWithinTheFrame) {
  struct Case {
    const char* what;
    bool inFrame;
    bool headless;
  };
  const Case cases[] = {
      {"between frames", false, false},
      {"inside a frame's list", true, false},
      {"on a headless board", false, true},
  };
  for (const Case& c : cases) {
    // The same view added for real on one board, left out on the other.
    Board added, left;
    added.field->unitTest = left.field->unitTest = c.headless;
    std::uint64_t addedBy = 0, addedModel = 0, leftBy = 0, leftModel = 0;
    bool leftOut = false;
    const auto add = [&] {
      auto view = added.probe("view");
      view->view = true;
      const std::uint64_t changes = added.timeline->changes(), model = added.timeline->modelChanges();
      added.timeline->addAction(view, 0);
      // Inside a frame it runs later in the list: counted once the frame is played.
      if (!c.inFrame) addedBy = added.timeline->changes() - changes, addedModel = added.timeline->modelChanges() - model;
    };
    const auto leave = [&] {
      const std::uint64_t changes = left.timeline->changes(), model = left.timeline->modelChanges();
      leftOut = left.timeline->leavesOutSilentView();
      leftBy = left.timeline->changes() - changes;
      leftModel = left.timeline->modelChanges() - model;
    };
    if (c.inFrame) {
      auto outer = added.probe("outer");
      outer->then = add;
      added.timeline->addActionToFrame(outer, 2);
      const std::uint64_t before = added.timeline->changes(), model = added.timeline->modelChanges();
      added.playTo(3);
      // The outer action's own run moves the count by two.
      addedBy = added.timeline->changes() - before - 2;
      addedModel = added.timeline->modelChanges() - model - 2;
      auto leftOuter = left.probe("outer");
      leftOuter->then = leave;
      left.timeline->addActionToFrame(leftOuter, 2);
      left.playTo(3);
    } else {
      add();
      leave();
    }
    EXPECT_TRUE(leftOut) << c.what;
    EXPECT_EQ(leftBy, addedBy) << c.what;
    EXPECT_EQ(leftModel, addedModel) << c.what;
    EXPECT_EQ(leftModel, 0u) << c.what;
    EXPECT_TRUE(left.timeline->isTimelineEmpty()) << c.what;
    EXPECT_EQ(left.timeline->cycleLockCount(), 0) << c.what;
  }
  const auto refused = [](GameTimeline& on, const char* what) {
    const std::uint64_t changes = on.changes();
    EXPECT_FALSE(on.leavesOutSilentView()) << what;
    EXPECT_EQ(on.changes(), changes) << what;
  };
  {
    Board board;
    board.timeline->destroy();
    refused(*board.timeline, "destroyed");
  }
  {
    Board board;
    std::vector<GameTimeline::ViewRecord> log;
    board.timeline->recordViews(&log);
    refused(*board.timeline, "views logged");
  }
  {
    // Nested as deep as zero-delay actions go: a view added there waits.
    Board board;
    int depth = 0;
    bool refusedDeep = false;
    std::function<void()> next = [&] {
      auto link = board.probe("link");
      link->then = [&] {
        if (++depth < 64) {
          next();
          return;
        }
        const std::uint64_t changes = board.timeline->changes();
        refusedDeep = !board.timeline->leavesOutSilentView() && board.timeline->changes() == changes;
      };
      board.timeline->addAction(link, 0);
    };
    next();
    EXPECT_EQ(depth, 64);
    EXPECT_TRUE(refusedDeep) << "nested too deep";
  }
  struct Replaced : GameTimeline {
    void addAction(ActionPtr action, float delay) override { GameTimeline::addAction(std::move(action), delay); }
  } replaced;
  refused(replaced, "filing replaced");
  admin::unitTest::GameTimelineUnitTest copy;
  EXPECT_TRUE(copy.leavesOutSilentView()) << "the board copy shares its filing";
}

}  // namespace
}  // namespace timelinetest
