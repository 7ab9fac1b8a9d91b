// The timeline plays many frames per display frame: once its lists and
// schedule entries have grown, playing a frame must not allocate. Counts
// every operator new of this test binary.
#include <gtest/gtest.h>

#include <thread>

#include "support/CountingAllocator.h"
#include "vantrel/game/timeline/actions/view/GhostHideOldAction.h"
#include "vantrel/game/timeline/actions/view/InkElementCreateAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "vantrel/timeline/TimelineFixture.h"

using testsupport::allocations;

namespace timelinetest {
namespace {

// Schedules itself again, as a mechanic's chain of steps does.
class Again : public timeline::BaseAction {
 public:
  Again(GameTimeline& timeline, float delay) : _timeline(timeline), _delay(delay) {}
  void execute() override { _timeline.addAction(self.lock(), _delay); }
  std::weak_ptr<Again> self;

 private:
  GameTimeline& _timeline;
  float _delay;
};

TEST(TimelineAllocation, WarmFramesAllocateNothing) {
  Board board;
  std::vector<std::shared_ptr<Again>> chains;
  for (int i = 0; i < 50; ++i) {
    auto chain = std::make_shared<Again>(*board.timeline, 0.01f * static_cast<float>(i % 7 + 1));
    chain->self = chain;
    chains.push_back(chain);
    board.timeline->addAction(chain, 0.01f * static_cast<float>(i % 7 + 1));
  }
  board.timeline->addEachFrame(board.probe("every"));
  board.timeline->startGame();
  for (int i = 0; i < 100; ++i) board.timeline->advanceTime(0.02f);
  board.journal.clear();
  board.journal.reserve(1000);
  const long before = allocations.load();
  for (int i = 0; i < 100; ++i) board.timeline->advanceTime(0.02f);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(board.timeline->currentFrame(), 400);
}

class Idle : public timeline::BaseAction {
 public:
  void execute() override {}
};

// A level's far frames leave their schedule entries to the next level's
// timeline: filing its own far frames then allocates nothing.
TEST(TimelineAllocation, NextTimelineFilesFarFramesInTheLastOnesEntries) {
  std::vector<std::shared_ptr<Idle>> idle;
  for (int i = 0; i < 40; ++i) idle.push_back(std::make_shared<Idle>());
  const auto fileFar = [&](Board& board) {
    for (int i = 0; i < 40; ++i) board.timeline->addAction(idle[i], 2.0f + 0.05f * static_cast<float>(i));
  };
  {
    Board first;
    fileFar(first);
    first.timeline->startGame();
    first.playTo(200);
  }
  Board next;
  const long before = allocations.load();
  fileFar(next);
  EXPECT_EQ(allocations.load() - before, 0);
}

// A level's timeline and its board copy's live at once: once two such
// timelines have gone, the next two file and play their far frames in the
// entries both left.
TEST(TimelineAllocation, TimelinesAliveTogetherShareTheKeptEntries) {
  std::vector<std::shared_ptr<Idle>> idle;
  for (int i = 0; i < 40; ++i) idle.push_back(std::make_shared<Idle>());
  const auto fileFar = [&](Board& board, int from) {
    for (int i = from; i < from + 20; ++i) board.timeline->addAction(idle[i], 2.0f + 0.05f * static_cast<float>(i));
  };
  const auto warm = [&](Board& level, Board& copy) {
    fileFar(level, 0);
    fileFar(copy, 20);
    level.timeline->startGame();
    copy.timeline->startGame();
  };
  {
    Board level;
    Board copy;
    warm(level, copy);
    level.playTo(500);
    copy.playTo(500);
  }
  Board level;
  Board copy;
  const long before = allocations.load();
  warm(level, copy);
  // Each far frame comes in reach on the way and gives its entry back.
  level.playTo(300);
  copy.playTo(300);
  EXPECT_EQ(allocations.load() - before, 0);
}

// A timeline that finds no kept entries (more alive at once than the thread
// keeps) files a cascade's far frames in entries it made while set up, and
// a frame takes some sixty actions without growing its list.
TEST(TimelineAllocation, TimelineWithoutKeptEntriesFilesALongCascade) {
  std::vector<std::shared_ptr<Idle>> idle;
  for (int i = 0; i < 60; ++i) idle.push_back(std::make_shared<Idle>());
  {
    // The checking build looks an action class's kind up once per process.
    Board warm;
    warm.timeline->addActionToFrame(idle[0], 100);
  }
  std::vector<std::unique_ptr<Board>> boards;
  for (int i = 0; i < 5; ++i) boards.push_back(std::make_unique<Board>());
  for (auto& board : boards) {
    const long before = allocations.load();
    for (int frame = 200; frame < 230; ++frame) board->timeline->addActionToFrame(idle[frame % 60], frame);
    for (auto& action : idle) board->timeline->addActionToFrame(action, 500);
    EXPECT_EQ(allocations.load() - before, 0);
  }
}

// A process's first board: the view actions that hold a list of cells or
// stones take the spares its set-up kept, a whole board's at once, and give
// them back into the room kept for them.
TEST(TimelineAllocation, TheFirstBoardsViewActionsTakeTheListsKeptAtTheSetUp) {
  namespace view = vantrel::game::timeline::actions::view;
  view::UpdateCellsAction::keepRoom();
  view::UpdateStonesAction::keepRoom();
  view::GhostHideOldAction::keepRoom();
  view::InkElementCreateAction::keepRoom();
  const std::vector<vantrel::game::GameCell*> cells(81, nullptr);
  const std::vector<std::shared_ptr<vantrel::game::GameStone>> stones(81), ghosts(16);
  const long before = allocations.load();
  {
    view::UpdateCellsAction updateCells(cells);
    view::UpdateStonesAction updateStones(stones);
    view::GhostHideOldAction hideGhosts(ghosts);
    view::InkElementCreateAction createInk(cells);
    EXPECT_EQ(updateCells.items().size(), 81u);
    EXPECT_EQ(hideGhosts.stones().size(), 16u);
  }
  EXPECT_EQ(allocations.load() - before, 0);
}

// The cycle-end event is made as a thread's timeline is set up: the
// thread's first cycle end, between its last action and the event's first
// listener, builds no event (its name is past a string's own room). On a
// thread of its own, whose kept event is new.
TEST(TimelineAllocation, AThreadsFirstCycleEndMakesNoEvent) {
  // Ends every cycle with no mechanic run: those meet their own first use.
  class Ends : public Pipeline {
   public:
    using Pipeline::Pipeline;
    bool cycleEnd(const std::string&) override { return true; }
  };
  long made = -1;
  std::thread([&made] {
    Board board;
    Ends ends(board.field.get(), board.timeline.get());
    board.timeline->cycleEndController = &ends;
    board.timeline->startGame();
    long before = 0;
    auto last = board.probe("move");
    last->then = [&before] { before = allocations.load(); };
    auto count = foundation::events::EventListener::lambda([&](foundation::events::Event&) {
      if (made < 0) made = allocations.load() - before;
    });
    board.dispatcher->addEventListener("CASCADE_COMPLETE", count, false, 10);
    board.timeline->startCycle(0);
    board.timeline->addActionToFrame(last, board.timeline->currentFrame() + 3);
    board.playTo(board.timeline->currentFrame() + 5);
    board.dispatcher->removeEventListener("CASCADE_COMPLETE", count);
    EXPECT_EQ(board.cascades, 1);
  }).join();
  EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace timelinetest
