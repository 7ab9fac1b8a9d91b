#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::tutorial {

class ITutorialLeaderboard;

// What the leaderboard lesson needs of the map menu dialog ("MAP_MENU_DIALOG").
class ITutorialMapMenu {
 public:
  static constexpr const char* RATING = "RATING";
  virtual ~ITutorialMapMenu() = default;
  // The tab shown when it is the leaderboard tab, else none.
  virtual ITutorialLeaderboard* getLeaderboardTab() = 0;
  virtual void selectTab(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr,
                         bool opened = false) = 0;
};

}  // namespace vantrel::tutorial
