#pragma once
#include <string>

#include "vantrel/tutorial/ITutorialLeaderboard.h"

namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace lumen::display

namespace vantrel::ui::menu {

class MapMenuDialog;

// The map menu dialog's leaderboard tab: its panel holds the friends' list
// and the world list with the reward row. Every element is looked up in the
// dialog when asked, so a rebuilt layout is followed.
class MenuLeaderboardTab : public tutorial::ITutorialLeaderboard {
 public:
  static constexpr const char* PANEL = "PopupCanvas.PanelRating";
  // Where a scroll leaves the reward row, below the top of the list's view.
  static constexpr float REWARD_OFFSET = 215;
  // The top of the lists' view in the panel, as the template lays them out.
  static constexpr float LIST_TOP = 50;

  explicit MenuLeaderboardTab(MapMenuDialog* dialog) : _dialog(dialog) {}

  // The reward row while the world list shows, else none.
  lumen::display::DisplayObject* getRevardItem() override;
  lumen::display::DisplayObject* getButtonInfo() override;
  void scrollToRevardItem() override;
  // True shows the world list and asks the leaderboard service for it.
  void selectTab(bool top) override;

  bool worldTop() const { return _top; }
  // Shows the lists as chosen (after a rebuild too).
  void update();

 private:
  lumen::display::DisplayObject* find(const std::string& path) const;

  MapMenuDialog* _dialog;
  bool _top = false;
};

}  // namespace vantrel::ui::menu
