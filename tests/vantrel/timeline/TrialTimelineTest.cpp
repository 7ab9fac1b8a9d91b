#include <gtest/gtest.h>

#include "vantrel/admin/unitTest/GameTimelineUnitTest.h"
#include "vantrel/timeline/TimelineFixture.h"

namespace timelinetest {
namespace {

// The bare board on the timeline the board copy plays its trial moves on.
struct TrialBoard : Board {
  TrialBoard() {
    timeline = std::make_shared<admin::unitTest::GameTimelineUnitTest>();
    pipeline = std::make_shared<Pipeline>(field.get(), timeline.get());
    factory->timeline = timeline.get();
    timeline->factory = factory.get();
    timeline->field = field.get();
    timeline->cycleEndController = pipeline.get();
    timeline->ed = dispatcher.get();
  }
};

struct Filed {
  Journal journal;
  int added = 0;
  bool hasFactory = false;
};

// A cycle in which an action of frame 2 files `action` as set up by `make`;
// the journal ends with the frame the cycle ended in.
template <class B, class Make>
Filed fileFromFrame(bool headless, Make make) {
  B board;
  board.field->unitTest = headless;
  board.timeline->startGame();
  board.timeline->startCycle(0);
  std::shared_ptr<Probe> filed;
  auto outer = board.probe("outer");
  outer->then = [&] {
    filed = board.probe("filed");
    const float delay = make(*filed);
    board.timeline->addAction(filed, delay);
  };
  board.timeline->addActionToFrame(outer, 2);
  board.playTo(40);
  EXPECT_TRUE(board.timeline->isTimelineEmpty());
  return {board.journal, filed->addedCount, filed->factory == board.factory.get()};
}

// The copy's timeline files as the level's does: the same actions run in the
// same frames, each is taken once, and the cycle ends in the same frame, for
// views passed over on a headless board as for any other action.
TEST(TrialTimeline, FilesAsTheLevelsTimeline) {
  struct Case {
    const char* what;
    bool headless;
    bool view;
    bool immediate;
    float extra;
    float delay;
  };
  const Case cases[] = {
      {"view due now", true, true, false, 0, 0},
      {"view allowed at once", true, true, true, 0, 0},
      {"view later in the cycle", true, true, false, 0, 0.1f},
      {"view with an offset", true, true, false, 0.05f, 0},
      {"view on a board with views", false, true, false, 0, 0},
      {"model action due now", true, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    auto make = [&c](Probe& probe) {
      probe.view = c.view;
      probe.immediate = c.immediate;
      probe.extra = c.extra;
      return c.delay;
    };
    const Filed level = fileFromFrame<Board>(c.headless, make);
    const Filed trial = fileFromFrame<TrialBoard>(c.headless, make);
    EXPECT_EQ(trial.journal, level.journal) << c.what;
    EXPECT_EQ(trial.added, 1) << c.what;
    EXPECT_EQ(level.added, 1) << c.what;
    EXPECT_TRUE(trial.hasFactory) << c.what;
  }
  // A view filed for frame 12 keeps the cycle open through it.
  const Filed later = fileFromFrame<TrialBoard>(true, [](Probe& probe) {
    probe.view = true;
    return 0.1f;
  });
  EXPECT_EQ(later.journal, (Journal{"outer@2", "CASCADE_COMPLETE@13"}));
}

}  // namespace
}  // namespace timelinetest
