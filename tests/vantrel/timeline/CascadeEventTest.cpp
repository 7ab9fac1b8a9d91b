// The cycle-end event is one object reused from cycle to cycle: each
// dispatch must still look like a new event to its listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/EventPhase.h"
#include "vantrel/timeline/TimelineFixture.h"

namespace timelinetest {
namespace {

using foundation::events::Event;
using foundation::events::EventListener;

// One locking action at frame 3 of a started cycle: the cycle ends there.
void endCycle(Board& board) {
  board.timeline->startCycle(0);
  board.timeline->addActionToFrame(board.probe("move"), board.timeline->currentFrame() + 3);
  board.playTo(board.timeline->currentFrame() + 5);
}

struct Seen {
  std::string type;
  foundation::Object* target = nullptr;
  foundation::Object* currentTarget = nullptr;
  int phase = 0;
  bool cancelled = false;
};

TEST(CascadeEvent, EveryListenerSeesAFreshEventOfItsOwnDispatcher) {
  Board one;
  Board two;
  one.timeline->startGame();
  two.timeline->startGame();
  std::vector<std::pair<const Board*, Seen>> seen;
  auto record = [&seen](const Board& board) {
    return EventListener::lambda([&seen, &board](Event& e) {
      seen.push_back({&board, {e.type(), e.target(), e.currentTarget(), e.eventPhase(), e.getIsCancelled()}});
    });
  };
  // Two's first listener stops the event for the ones after it, and two's
  // cycle end then ends one's cycle from inside its own dispatch.
  EventListener stop = EventListener::lambda([&](Event& e) {
    e.stopImmediatePropagation();
    if (one.cascades == 0) endCycle(one);
  });
  EventListener recordOne = record(one);
  EventListener recordTwo = record(two);
  two.dispatcher->addEventListener("CASCADE_COMPLETE", stop, false, 10);
  one.dispatcher->addEventListener("CASCADE_COMPLETE", recordOne);
  two.dispatcher->addEventListener("CASCADE_COMPLETE", recordTwo);

  endCycle(two);
  ASSERT_EQ(one.cascades, 1);
  EXPECT_EQ(two.cascades, 0);  // stopped before the fixture's listener
  // Then one ends a cycle of its own, after two's event was stopped.
  endCycle(one);
  EXPECT_EQ(one.cascades, 2);

  ASSERT_EQ(seen.size(), 2u);
  for (const auto& [board, event] : seen) {
    EXPECT_EQ(board, &one);
    EXPECT_EQ(event.type, "CASCADE_COMPLETE");
    EXPECT_EQ(event.target, one.dispatcher.get());
    EXPECT_EQ(event.currentTarget, one.dispatcher.get());
    EXPECT_EQ(event.phase, foundation::events::EventPhase::AT_TARGET);
    EXPECT_FALSE(event.cancelled);
  }
  one.dispatcher->removeEventListener("CASCADE_COMPLETE", recordOne);
  two.dispatcher->removeEventListener("CASCADE_COMPLETE", recordTwo);
  two.dispatcher->removeEventListener("CASCADE_COMPLETE", stop);
}

}  // namespace
}  // namespace timelinetest
