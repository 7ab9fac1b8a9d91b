#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/GameTimeline.h"

namespace vantrel::game {
class GameStone;
}

namespace admin::unitTest {

// The timeline of a headless board: it runs fast and records the stone of
// every explosion filed on it, so that a trial move can be read afterwards.
class GameTimelineUnitTest : public vantrel::game::timeline::GameTimeline {
 public:
  using StoneList = std::vector<std::shared_ptr<vantrel::game::GameStone>>;

  GameTimelineUnitTest();
  ~GameTimelineUnitTest() override;

  void addAction(ActionPtr action, float delay) override;
  void explosionJoined(const vantrel::game::Explosion& explosion) override;
  virtual int getTimeScale() const { return 500; }
  // Ready for the next move: nothing recorded or filed, no cycle running.
  virtual void resetTest();
  virtual StoneList getExpodedStones() const { return _explodeStones; }
  // The recorded stones without a copy.
  const StoneList& explodedStones() const { return _explodeStones; }

 protected:
  // Explosions are recorded on their way in.
  bool runsInPlace(vantrel::game::timeline::IGameTimelineAction& action) override;
  StoneList _explodeStones;

 private:
  bool takesViewInFrame(vantrel::game::timeline::IGameTimelineAction& action, float delay);
};

}  // namespace admin::unitTest
