#pragma once

#include "foundation/events/EventDispatcher.h"

namespace vantrel::leaderboard {

// Stands in for the leaderboard top of the game server: every request
// completes at once with what was set.
class LeaderboardTopHelper : public foundation::events::EventDispatcher {
 public:
  static LeaderboardTopHelper* getInstance();

  // Dispatches "complete"; here at once.
  void leaderboard();
  // The player's position change (positive: moved up).
  int positionChanges() const { return _positionChanges; }
  // What a reply of the server would store (tests, the debug console).
  void setPositionChanges(int value) { _positionChanges = value; }

 private:
  int _positionChanges = 0;
};

}  // namespace vantrel::leaderboard
