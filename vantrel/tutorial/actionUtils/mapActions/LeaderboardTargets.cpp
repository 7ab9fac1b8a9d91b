/*
 * Finds the leaderboard that is on screen and builds the arrow pointing at something in it. The
 * two functions are independent and share no state: one returns a borrowed pointer or null, the
 * other a new arrow whose point lies in the target's own coordinates.
 */
#include "vantrel/tutorial/actionUtils/mapActions/LeaderboardTargets.h"

#include <cmath>

#include "display/display/DisplayObject.h"
#include "vantrel/domain/tutorial/TutorialActionArrowData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/game/Direction.h"
#include "vantrel/tutorial/ITutorialLeaderboard.h"
#include "vantrel/tutorial/ITutorialMapMenu.h"
#include "vantrel/tutorial/blockerData/ShowArrowData.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::tutorial::actionUtils::mapActions {

using windows::dialogManager::DialogList;

ITutorialLeaderboard* openLeaderboard(windows::dialogManager::DialogManager* manager, bool selectRating) {
  if (!manager) return nullptr;
  // An open map menu settles the result alone: if it has no tab to give, the answer is null and
  // the leaderboard dialog is not tried.
  if (auto* menu = dynamic_cast<ITutorialMapMenu*>(manager->getWindow(DialogList::MAP_MENU_DIALOG))) {
    auto* tab = menu->getLeaderboardTab();
    if (!tab && selectRating) {
      menu->selectTab(ITutorialMapMenu::RATING, nullptr, true);
      tab = menu->getLeaderboardTab();
    }
    return tab;
  }
  return dynamic_cast<ITutorialLeaderboard*>(manager->getWindow(DialogList::LEADERBOARD_DIALOG));
}

std::shared_ptr<blockerData::ShowArrowData> leaderboardArrow(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& action,
    const std::shared_ptr<lumen::display::DisplayObject>& target) {
  const game::Direction* direction = nullptr;
  if (action && action->arrowData && action->arrowData->direction)
    direction = game::Direction::getDirectionByName(*action->arrowData->direction);
  if (!direction) direction = game::Direction::TOP;
  const auto b = target->getBounds(target.get());
  const double r = direction->rotation();
  auto data = std::make_shared<domain::tutorial::TutorialActionArrowData>();
  data->direction = std::string(direction->name());
  data->scale = 0.6f;
  // Starts at the centre and moves half the size along the sine and cosine of the rotation. For
  // bounds (0, 0, 200, 100) a rotation of 0 gives (100, 100) and pi/2 gives (200, 50).
  data->pX = static_cast<int>(b.x + b.width * 0.5 + b.width * 0.5 * std::sin(r));
  data->pY = static_cast<int>(b.y + b.height * 0.5 + b.height * 0.5 * std::cos(r));
  return std::make_shared<blockerData::ShowArrowData>(std::move(data), target);
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
