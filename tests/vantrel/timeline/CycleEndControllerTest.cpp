/*
 * Checks how a cycle is brought to its end: which mechanics are asked, in what order, and what
 * their answers do to the cycle. The pass tests play single frames on a started cycle and compare
 * the shared journal, where each mechanic asked leaves its name, with the expected order. The
 * remaining tests call the two mechanic base classes directly, without a timeline, to pin down
 * when a mechanic agrees to act and what makes it refuse again.
 */
#include <gtest/gtest.h>

#include "display/errors/AbstractMethodError.h"
#include "vantrel/game/controllers/CycleEndMechanicBase.h"
#include "vantrel/game/controllers/CycleStartEndMechanicBase.h"
#include "vantrel/timeline/TimelineFixture.h"

namespace timelinetest {
namespace {

using vantrel::game::controllers::CycleEndMechanicBase;
using vantrel::game::controllers::CycleStartEndMechanicBase;

struct Pass : Board {
  // Both lists are filled before the cycle starts, so the first frame played already asks every
  // mechanic.
  Pass() {
    for (const char* name : {"e1", "e2", "e3", "e4"}) ends.push_back(std::make_unique<Mechanic>(name, journal));
    for (const char* name : {"f1", "f2"}) finishes.push_back(std::make_unique<Mechanic>(name, journal));
    for (auto& m : ends) pipeline->addEnd(m.get());
    for (auto& m : finishes) pipeline->addFinish(m.get());
    timeline->startGame();
    timeline->startCycle(0);
  }
  // The pipeline is given raw pointers, so these vectors must keep the mechanics alive while
  // frames are played.
  std::vector<std::unique_ptr<Mechanic>> ends;
  std::vector<std::unique_ptr<Mechanic>> finishes;
};

TEST(CycleEndPass, BreakStopsThePassAndTheNextFrameAsksAgain) {
  Pass pass;
  // Index 2 is e3, so e4 and the finish list are not reached in the first frame. The scripted
  // answer is used up by then, and the second frame starts over from e1 and settles. The cascade
  // is stamped @2 because the frame counter has already moved past frame 1.
  pass.ends[2]->answers = {"BREAK"};
  pass.input->lock("SWAP");
  pass.timeline->playNextFrame();
  EXPECT_EQ(pass.journal, (Journal{"e1", "e2", "e3"}));
  EXPECT_TRUE(pass.timeline->cycleStarted());
  pass.journal.clear();
  pass.timeline->playNextFrame();
  EXPECT_EQ(pass.journal, (Journal{"e1", "e2", "e3", "e4", "f1", "f2", "CASCADE_COMPLETE@2"}));
  EXPECT_FALSE(pass.timeline->cycleStarted());
}

TEST(CycleEndPass, ContinueLetsTheListFinishButKeepsTheCycleOpen) {
  Pass pass;
  // Frame by frame: e2 holds the cycle open, so the finish list is not asked; then the end list
  // settles but f1 holds it open; in the third frame nobody objects and the cascade is reported.
  pass.ends[1]->answers = {"CONTINUE"};
  pass.finishes[0]->answers = {"CONTINUE"};
  pass.timeline->playNextFrame();
  EXPECT_EQ(pass.journal, (Journal{"e1", "e2", "e3", "e4"}));
  pass.journal.clear();
  pass.timeline->playNextFrame();
  // The finish list too runs to its end before the cycle stays open.
  EXPECT_EQ(pass.journal, (Journal{"e1", "e2", "e3", "e4", "f1", "f2"}));
  pass.journal.clear();
  pass.timeline->playNextFrame();
  EXPECT_EQ(pass.cascades, 1);
  // Unknown answers count as settled.
  Pass odd;
  odd.ends[0]->answers = {"MAYBE"};
  odd.timeline->playNextFrame();
  EXPECT_EQ(odd.cascades, 1);
}

TEST(CycleEndPass, NoPassWhileALockingActionWaits) {
  Pass pass;
  // At 0.01 s a frame, 0.02 s files the action under frame 2, which is the third frame played. The
  // pass follows in that same call, once the lock is released.
  pass.timeline->addAction(pass.probe("hold"), 0.02f);
  pass.timeline->playNextFrame();
  pass.timeline->playNextFrame();
  EXPECT_EQ(pass.journal, Journal{});
  pass.timeline->playNextFrame();
  EXPECT_EQ(pass.journal.front(), "hold@2");
  EXPECT_EQ(pass.cascades, 1);
}

TEST(CycleEndPass, SettledPlayerTurnUnlocksTheBoardBeforeTheCascadeIsReported) {
  struct Case {
    int status;
    bool player;
    bool unlocked;
  };
  // Only status 0 on a player's turn unlocks the board in time. The other rows still report the
  // cascade, but with the board locked.
  const Case cases[] = {{0, true, true}, {1, true, false}, {-1, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    Pass pass;
    pass.status->status = c.status;
    pass.field->player = c.player;
    pass.input->lock("SWAP");
    pass.input->lock("BOOSTER");
    pass.timeline->playNextFrame();
    EXPECT_EQ(pass.cascades, 1) << c.status;
    EXPECT_EQ(pass.lockedAtCascade, !c.unlocked) << c.status << " " << c.player;
    EXPECT_EQ(pass.timeline->cycleLockCount(), 0);
  }
}

TEST(CycleEndPass, CameraNewsReachesOnlyTheCycleEndList) {
  Pass pass;
  // No frame is played here: the pipeline passes the news on directly, and each call goes through
  // the whole list before returning.
  pass.pipeline->cameraIsChanging();
  pass.pipeline->cameraWasChanged();
  EXPECT_EQ(pass.journal, (Journal{"e1:changing", "e2:changing", "e3:changing", "e4:changing", "e1:changed",
                                   "e2:changed", "e3:changed", "e4:changed"}));
}

class Armed : public CycleStartEndMechanicBase {
 public:
  explicit Armed(bool can) { _canExecute = can; }
  std::string internalExecuteCycleEndMechanic() override {
    ++acted;
    return "NONE";
  }
  int acted = 0;
};

TEST(MechanicBases, StartEndMechanicIsArmedOnlyByMovesOfALevelStillPlayed) {
  // A fresh mechanic for each combination keeps one result from affecting the next. Of the 48
  // combinations only two are accepted: modes 0 and 1 with state 0 and can true.
  for (int mode = 0; mode <= 5; ++mode)
    for (int state : {0, 1, -1, 3})
      for (bool can : {true, false}) {
        Armed mechanic(can);
        EXPECT_EQ(mechanic.doExecuteCycleStart(mode, state), can && state == 0 && mode <= 1)
            << mode << " " << state << " " << can;
      }
  Armed mechanic(true);
  // Arming lasts for one action: the end step is refused before the start step has run, accepted
  // after it, and refused again once it has acted.
  EXPECT_FALSE(mechanic.doExecuteCycleEnd("CASCADE_END", 0));
  mechanic.executeCycleStartMechanic();
  EXPECT_TRUE(mechanic.doExecuteCycleEnd("CASCADE_END", 0));
  EXPECT_EQ(mechanic.executeCycleEndMechanic(), "NONE");
  EXPECT_FALSE(mechanic.doExecuteCycleEnd("CASCADE_END", 0));
  // A camera move cancels the armed step.
  mechanic.executeCycleStartMechanic();
  // The announcement alone leaves the mechanic armed; it is the completed change that disarms it,
  // so acted stays at 1.
  mechanic.cameraIsChanging();
  EXPECT_TRUE(mechanic.armed());
  mechanic.cameraWasChanged();
  EXPECT_FALSE(mechanic.doExecuteCycleEnd("CASCADE_END", 0));
  EXPECT_EQ(mechanic.acted, 1);
}

class Once : public CycleEndMechanicBase {
 public:
  std::string internalExecuteCycleEndMechanic() override {
    // The mark is what makes later requests refuse, until reset clears it.
    markExecuted();
    return "CONTINUE";
  }
};

TEST(MechanicBases, EndMechanicActsUntilMarkedAndACameraMoveMarksIt) {
  Once mechanic;
  EXPECT_TRUE(mechanic.doExecuteCycleEnd("CASCADE_END", 0));
  EXPECT_EQ(mechanic.executeCycleEndMechanic(), "CONTINUE");
  EXPECT_FALSE(mechanic.doExecuteCycleEnd("CASCADE_END", 0));
  mechanic.reset();
  EXPECT_TRUE(mechanic.doExecuteCycleEnd("USER_MOVE", 0));
  // Permission is separate from the executed mark: withdrawing it refuses a mechanic that has not
  // acted since its reset.
  mechanic.canExecute(false);
  EXPECT_FALSE(mechanic.doExecuteCycleEnd("CASCADE_END", 0));
  mechanic.canExecute(true);
  mechanic.cameraWasChanged();
  EXPECT_TRUE(mechanic.executed());
  EXPECT_FALSE(mechanic.doExecuteCycleEnd("CASCADE_END", 0));
}

TEST(MechanicBases, ActingWithoutAnOverrideFails) {
  // Neither object is armed or asked beforehand, so the error comes from the act itself and not
  // from a refusal.
  CycleEndMechanicBase end;
  EXPECT_THROW(end.executeCycleEndMechanic(), lumen::errors::AbstractMethodError);
  CycleStartEndMechanicBase startEnd;
  EXPECT_THROW(startEnd.executeCycleEndMechanic(), lumen::errors::AbstractMethodError);
}

}  // namespace
}  // namespace timelinetest
