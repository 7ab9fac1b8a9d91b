#pragma once
#include "vantrel/admin/unitTest/GameTimelineUnitTest.h"

namespace vantrel::game::cloneField {

class CloneGame;

// The headless copy's timeline. While a trial move plays it takes the
// level's place on the display clock, at 30 times the level's speed, so the
// two timelines never advance together.
class GameTimelineClone : public admin::unitTest::GameTimelineUnitTest {
 public:
  GameTimelineClone();
  ~GameTimelineClone() override;

  // Nothing until the level's timeline is known; then joins the display
  // clock in the level's place.
  void addJugger() override;
  // Leaves the clock and, when it held it, gives it back to the level.
  void removeJugger() override;
  int getTimeScale() const override { return 30; }
  // The copy's deferred trial start runs ahead of its next step (null: none
  // waits).
  void startBeforeStep(CloneGame* game) { _starting = game; }
  void advanceTime(float time) override;
  // On the display clock, which then drives its steps.
  bool clocked() const { return onClock(); }
  virtual void setTimeLine(timeline::GameTimeline* level) { _gameTimeline = level; }
  timeline::GameTimeline* levelTimeline() const { return _gameTimeline; }

 private:
  // The level's, owned by the level's context.
  timeline::GameTimeline* _gameTimeline = nullptr;
  CloneGame* _starting = nullptr;
};

}  // namespace vantrel::game::cloneField
