/*
 * Supplies three of the map's dialog checks, each returning early when its condition fails and
 * otherwise asking for one window. The chest present is held to one for each helper object by a
 * flag.
 */
#include "pollek/states/PollekMapStateDialogsHelper.h"

#include "inject/reflection/ClassBuilder.h"
#include "pollek/states/PollekMapState.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace pollek::states {

namespace params = vantrel::windows::dialogManager::dialogWindowParams;

void PollekMapStateDialogsHelper::showMailDialog() {
  // Only as the pass's first window; the mail waiting unseen stands for the
  // mail manager's own "needs its dialog" until the mail service has it.
  if (_windowCount != 0 || !mailDialogDue()) return;
  request(MAP_MENU_DIALOG, std::make_shared<params::MapMenuDialogParams>(MAIL_TAB));
}

void PollekMapStateDialogsHelper::showBonusLocOpenDialog() {
  // A map state of another class, or no map at all, fails the cast and gets no bonus window.
  auto* map = dynamic_cast<PollekMapState*>(_mapState);
  if (!map || !map->bonusLocationOpened()) return;
  request("PopupBonusLocOpen", std::make_shared<params::BonusLocationOpenDialogParams>(map->location()));
}

void PollekMapStateDialogsHelper::checkChestPresentDialog() {
  if (_presentDialogShowed || !_mapState) return;
  const auto location = _mapState->location();
  if (!location || !location->isBonus()) return;
  // Without a user the completion test is skipped and the present is still offered.
  if (_user && _user->isCompleteEndLevelOnLocation(location->location)) return;
  openChestPresentDialog("bonusChest");
  // Set last, so a call turned away above leaves the present for a later one.
  _presentDialogShowed = true;
}

INJECT_CLASS(PollekMapStateDialogsHelper, "com.tramlo.pollek.states.PollekMapStateDialogsHelper",
             "com.tramlo.vantrel.state.MapStateDialogsHelper", nullptr)
    .ctor<>();

}  // namespace pollek::states
