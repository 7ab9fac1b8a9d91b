#pragma once

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::tutorial {

// What the leaderboard lesson needs of a leaderboard screen: the map menu's
// leaderboard tab and the leaderboard dialog both offer it.
class ITutorialLeaderboard {
 public:
  virtual ~ITutorialLeaderboard() = default;
  // The first reward row of the list, or none.
  virtual lumen::display::DisplayObject* getRevardItem() = 0;
  virtual lumen::display::DisplayObject* getButtonInfo() = 0;
  // Scrolls at once so that the reward row shows.
  virtual void scrollToRevardItem() = 0;
  // True shows the world top list (and loads it).
  virtual void selectTab(bool top) = 0;
};

}  // namespace vantrel::tutorial
