#pragma once
#include <memory>

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::domain::tutorial {
class TutorialActionsData;
}
namespace vantrel::tutorial {
class ITutorialLeaderboard;
namespace blockerData {
class ShowArrowData;
}
}  // namespace vantrel::tutorial
namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace vantrel::tutorial::actionUtils::mapActions {

// The leaderboard on screen: the map menu's leaderboard tab (switched to,
// when asked, from another tab) or the leaderboard dialog; none when neither is open.
ITutorialLeaderboard* openLeaderboard(windows::dialogManager::DialogManager* manager, bool selectRating);

// The arrow of a leaderboard action at the edge of the target its direction
// names ("TOP" without one), scale 0.6.
std::shared_ptr<blockerData::ShowArrowData> leaderboardArrow(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& action,
    const std::shared_ptr<lumen::display::DisplayObject>& target);

}  // namespace vantrel::tutorial::actionUtils::mapActions
