/*
 * Leads the player to open the leaderboard from the map menu's rating button. Execution draws an
 * arrow and a circle on the button, then waits for the dialog-open event; when the map menu dialog
 * or the leaderboard dialog opens, the message and arrow go, a faint blocker covers the screen and
 * a queued call tells the step to move on.
 */
#include "vantrel/tutorial/actionUtils/mapActions/LeaderboardStartMapDialogUtil.h"

#include "display/display/DisplayObject.h"
#include "display/game/Delayed.h"
#include "foundation/events/IEventDispatcher.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/blockerData/ShowArrowData.h"
#include "vantrel/tutorial/steps/TutorialMapSteps.h"
#include "vantrel/ui/menu/MapMenuLumen.h"
#include "vantrel/ui/menu/UILeaderboardButton.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogList.h"

namespace vantrel::tutorial::actionUtils::mapActions {

using Delayed = game::Delayed;
using windows::dialogManager::DialogEvent;
using windows::dialogManager::DialogList;

LeaderboardStartMapDialogUtil::LeaderboardStartMapDialogUtil() = default;
LeaderboardStartMapDialogUtil::~LeaderboardStartMapDialogUtil() {
  // Both the listener and the queued call refer to this object and must go before it does.
  listen(false);
  Delayed::killCallsTo(Delayed::Callback0(this, &LeaderboardStartMapDialogUtil::startNextStep));
}

std::string LeaderboardStartMapDialogUtil::getActionType() const {
  return _actionsData && _actionsData->actionType ? *_actionsData->actionType : std::string();
}

void LeaderboardStartMapDialogUtil::listen(bool on) {
  // The flag keeps one registration at most, and lets the handler, dispose() and the destructor
  // all switch it off.
  if (!_ed || on == _listening) return;
  _listening = on;
  if (on)
    _ed->addEventListener(DialogEvent::OPEN_DIALOG, _onOpen);
  else
    _ed->removeEventListener(DialogEvent::OPEN_DIALOG, _onOpen);
}

void LeaderboardStartMapDialogUtil::execute(const Callback& callback) {
  auto* menu = mapMenu();
  target(menu ? menu->getButtonRating() : nullptr);
  if (auto button = target(); button && _tutorialView) {
    const auto b = button->getBounds(button.get());
    // 4 px left of the middle, where the button's picture is.
    const float cx = b.x + b.width * 0.5f - 4;
    _tutorialView->showArrow({arrow("TOP", static_cast<int>(cx), static_cast<int>(b.y), button)});
    _tutorialView->drawCircleBlocker(button, static_cast<int>(cx), static_cast<int>(b.y + b.height * 0.5f),
                                     static_cast<int>(b.width * 0.5f));
  }
  // Listening does not depend on the button, so the action can still go on when the dialog is
  // opened another way.
  listen(true);
  MapDialogUtil::execute(callback);
}

void LeaderboardStartMapDialogUtil::openDialogHandler(foundation::events::Event& event) {
  auto* opened = dynamic_cast<DialogEvent*>(&event);
  if (!opened || !opened->queueNode) return;
  const auto& name = opened->queueNode->windowName;
  // Either dialog counts; other windows leave the action waiting.
  if (name != DialogList::MAP_MENU_DIALOG && name != DialogList::LEADERBOARD_DIALOG) return;
  // Stopped at the first match, so a second dialog cannot queue another step.
  listen(false);
  if (_tutorialView) {
    _tutorialView->hideDialog();
    _tutorialView->hideArrow();
    // Nearly clear: the leaderboard shows while its touches are held back.
    _tutorialView->drawBlocker(BLOCKER_ALPHA);
  }
  Delayed::call0(NEXT_DELAY, Delayed::Callback0(this, &LeaderboardStartMapDialogUtil::startNextStep));
}

void LeaderboardStartMapDialogUtil::startNextStep() {
  if (_constructor) _constructor->dialogClosed();
}

void LeaderboardStartMapDialogUtil::dispose() {
  listen(false);
  // Cancelled here so that a disposed action cannot advance the step later.
  Delayed::killCallsTo(Delayed::Callback0(this, &LeaderboardStartMapDialogUtil::startNextStep));
  MapDialogUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
