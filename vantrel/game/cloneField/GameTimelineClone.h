#pragma once
#include "vantrel/admin/unitTest/GameTimelineUnitTest.h"

namespace vantrel::game::cloneField {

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
  virtual void setTimeLine(timeline::GameTimeline* level) { _gameTimeline = level; }
  timeline::GameTimeline* levelTimeline() const { return _gameTimeline; }

 private:
  // The level's, owned by the level's context.
  timeline::GameTimeline* _gameTimeline = nullptr;
};

}  // namespace vantrel::game::cloneField
