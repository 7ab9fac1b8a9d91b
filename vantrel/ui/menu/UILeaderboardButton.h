#pragma once
#include <memory>

#include "vantrel/ui/menu/MapMenuDialogTabButton.h"

namespace foundation::events {
class Event;
}
namespace tween {
class RepeatTimeline;
}

namespace vantrel::ui::menu {

// A tab button that shows whether the player moved up or down in the
// friends' top or the leaderboard, with a looping bounce of the arrow.
class UILeaderboardButton : public MapMenuDialogTabButton {
 public:
  INJECT_DECLARE();
  static constexpr float RISE = 5;
  static constexpr float SLOW = 0.8f;
  static constexpr float QUICK = 0.15f;

  UILeaderboardButton();
  ~UILeaderboardButton() override;

  virtual void updateGameRank(foundation::events::Event* event = nullptr);
  virtual void updateRank(foundation::events::Event* event = nullptr);
  virtual void update();

  void dispose() override;
  void onUIInitialized() override;

  tween::RepeatTimeline* bounce() const { return _currentTimeline.get(); }

  // Bound from the template.
  std::shared_ptr<lumen::display::DisplayObject> _iconRankUp;
  std::shared_ptr<lumen::display::DisplayObject> _iconRankDown;

 protected:
  void listenTops(bool on);
  void killBounce();
  void onGameRank(foundation::events::Event& event) { updateGameRank(&event); }
  void onRank(foundation::events::Event& event) { updateRank(&event); }

  bool _gameRankUpdated = false;
  bool _topRankUpdated = false;
  float _iconRankY = 0;
  std::shared_ptr<tween::RepeatTimeline> _currentTimeline;
};

}  // namespace vantrel::ui::menu
