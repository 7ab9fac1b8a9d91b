/*
 * Runs map lessons that are tied to dialogs. After subscribe an opening dialog is passed on to
 * start the lesson, prepare adds the listeners for a closed dialog and a selected booster, and
 * getAction builds the utilities for each action. Closing a dialog leads to clean, which forgets
 * the window, unlocks the dialog queue and removes the listeners, the opening one included. The
 * dialog manager is looked up on first need and kept, and it can be null, so the methods here
 * check it before calling it.
 */
#include "vantrel/tutorial/steps/TutorialMapDialogSteps.h"

#include <algorithm>
#include <functional>
#include <map>

#include "foundation/Cc.h"
#include "inject/Injector.h"
#include "vantrel/app/Repository.h"
#include "vantrel/state/MapState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialActionItem.h"
#include "vantrel/tutorial/actionUtils/mapActions/BonusLocationSelectUtill.h"
#include "vantrel/tutorial/actionUtils/mapActions/CookbookSelectUtill.h"
#include "vantrel/tutorial/actionUtils/mapActions/LeaderboardInfoMapDialogUtil.h"
#include "vantrel/tutorial/actionUtils/mapActions/LeaderboardRewardMapDialogUtil.h"
#include "vantrel/tutorial/actionUtils/mapActions/LeaderboardStartMapDialogUtil.h"
#include "vantrel/tutorial/actionUtils/mapActions/MapActionUtils.h"
#include "vantrel/tutorial/actionUtils/mapActions/MapDialogUtil.h"
#include "vantrel/tutorial/actionUtils/mapActions/SkipSettingsUtill.h"
#include "vantrel/tutorial/actionUtils/mapActions/StartBoosterSelectUtill.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::tutorial::steps {

using windows::dialogManager::DialogEvent;
using windows::dialogManager::DialogManager;
using windows::dialogManager::DialogQueueNodePtr;
using windows::dialogManager::IDialogWindow;

// The listeners point into this object, so they must be off before it goes. In a destructor the
// call reaches this class's own removeHandlers and not an override in a subclass.
TutorialMapDialogSteps::~TutorialMapDialogSteps() { removeHandlers(); }

DialogManager* TutorialMapDialogSteps::dialogs() const {
  // Asks the injector first and the app repository second. A result is kept for later calls, while
  // a null one is not, so a call made before either is ready does no harm to the next.
  if (!_dialogManager && _injector && _injector->satisfies(inject::reflection::classOf<DialogManager>())) {
    // The injector keeps the instance alive for the run.
    if (auto manager = _injector->getInstance<DialogManager>()) _dialogManager = manager.get();
  }
  if (!_dialogManager)
    if (auto* app = app::Repository::getInstance()) _dialogManager = app->dialogManager();
  return _dialogManager;
}

void TutorialMapDialogSteps::subscribe() {
  // Just the opening is heard at first. The other two listeners wait for prepare, so dialogs
  // closed before that do not clean the step.
  if (_ed) _ed->addEventListener(DialogEvent::OPEN_DIALOG, _onOpen);
}

void TutorialMapDialogSteps::prepare() {
  TutorialMapSteps::prepare();
  if (_tutorialView) _tutorialView->updateTutorialParent(true);
  addHandlers();
}

void TutorialMapDialogSteps::clean() {
  TutorialMapSteps::clean();
  // The window belongs to the dialog side and may be closed by now, so the pointer must not be
  // carried into a later run.
  _window = nullptr;
  // Also for a step that never locked it: a lock left behind stops every dialog of the run.
  if (auto* manager = dialogs()) manager->unlockAddDialogs();
  // Unless overridden, this takes off the opening listener too, so the step does not start from
  // another dialog until subscribe is called again.
  removeHandlers();
}

TutorialActionStepsBase::ActionPtr TutorialMapDialogSteps::getAction(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) {
  using Builder = ActionPtr (TutorialMapDialogSteps::*)(const std::shared_ptr<domain::tutorial::TutorialActionsData>&);
  // Built once, on the first call. The keys are matched exactly and with case, so a new action
  // needs its record's type spelled just as it is here.
  static const std::map<std::string, Builder> table = {
      {"actionStartBooster", &TutorialMapDialogSteps::actionStartBooster},
      {"actionStartBoosterReminder", &TutorialMapDialogSteps::actionStartBoosterReminder},
      {"actionStartBoosterBuy", &TutorialMapDialogSteps::actionStartBoosterBuy},
      {"actionBonusLocationOpen", &TutorialMapDialogSteps::actionBonusLocationOpen},
      {"actionCookbook", &TutorialMapDialogSteps::actionCookbook},
      {"actionLeaderboardStart", &TutorialMapDialogSteps::actionLeaderboardStart},
      {"actionLeaderboardReward", &TutorialMapDialogSteps::actionLeaderboardReward},
      {"actionLeaderboardInfo", &TutorialMapDialogSteps::actionLeaderboardInfo},
  };
  // A record without a type gives null, the same answer as for an unknown type.
  if (!data || !data->actionType) return nullptr;
  auto it = table.find(*data->actionType);
  // The base leaves an action it cannot make out, with a logged error.
  if (it == table.end()) return nullptr;
  return (this->*(it->second))(data);
}

namespace {
using namespace actionUtils::mapActions;
using Utils = std::vector<std::shared_ptr<actionUtils::TutorialActionUtil>>;
// This and skip make a new object on each call, so no two items share a utility. The builders
// below end with skip and then started, and a new one should keep that order.
std::shared_ptr<actionUtils::TutorialActionUtil> started() { return std::make_shared<MapAnalyticsSendStartStepUtil>(); }
std::shared_ptr<actionUtils::TutorialActionUtil> skip() { return std::make_shared<SkipSettingsUtill>(); }
}  // namespace

// The message target is taken here, at prepare: a step that points its
// messages into its dialog sets `_window` first.
TutorialActionStepsBase::ActionPtr TutorialMapDialogSteps::actionStartBooster(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) {
  // The selection utility comes before the message here, while the bonus location and cookbook
  // actions put the message first.
  return itemFactory(data, Utils{std::make_shared<StartBoosterSelectUtill>(),
                                 std::make_shared<MapDialogUtil>(getDialogTarget(data)), skip(), started()});
}
TutorialActionStepsBase::ActionPtr TutorialMapDialogSteps::actionStartBoosterReminder(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) {
  // Same make-up as actionStartBooster, with the animation in the place of the selection.
  return itemFactory(data, Utils{std::make_shared<StartBoosterAnimateUtil>(),
                                 std::make_shared<MapDialogUtil>(getDialogTarget(data)), skip(), started()});
}
TutorialActionStepsBase::ActionPtr TutorialMapDialogSteps::actionStartBoosterBuy(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) {
  // The manager is looked up when the item is built, and the utility is handed null if there is
  // none yet. No message utility is used, so the dialog target plays no part.
  return itemFactory(data, Utils{std::make_shared<BuyBoosterUtil>(dialogs()), skip(), started()});
}
TutorialActionStepsBase::ActionPtr TutorialMapDialogSteps::actionBonusLocationOpen(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) {
  return itemFactory(data, Utils{std::make_shared<MapDialogUtil>(getDialogTarget(data)),
                                 std::make_shared<BonusLocationSelectUtill>(), skip(), started()});
}
TutorialActionStepsBase::ActionPtr TutorialMapDialogSteps::actionCookbook(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) {
  return itemFactory(data, Utils{std::make_shared<MapDialogUtil>(getDialogTarget(data)),
                                 std::make_shared<CookbookSelectUtill>(), skip(), started()});
}
TutorialActionStepsBase::ActionPtr TutorialMapDialogSteps::actionLeaderboardStart(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) {
  // The three leaderboard actions each use one dialog utility of their own in place of
  // MapDialogUtil, and do not ask for a dialog target.
  return itemFactory(data, Utils{std::make_shared<LeaderboardStartMapDialogUtil>(), skip(), started()});
}
TutorialActionStepsBase::ActionPtr TutorialMapDialogSteps::actionLeaderboardReward(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) {
  return itemFactory(data, Utils{std::make_shared<LeaderboardRewardMapDialogUtil>(), skip(), started()});
}
TutorialActionStepsBase::ActionPtr TutorialMapDialogSteps::actionLeaderboardInfo(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) {
  return itemFactory(data, Utils{std::make_shared<LeaderboardInfoMapDialogUtil>(), skip(), started()});
}

void TutorialMapDialogSteps::openDialogHandler(foundation::events::Event& event) {
  auto* dialogEvent = dynamic_cast<DialogEvent*>(&event);
  // An event of another class carries no queue node, so it cannot start the lesson.
  if (!dialogEvent) return;
  handlerStartTutorial(dialogEvent->queueNode);
}

// The event is not looked at, so whichever dialog closes while the listener is on ends the lesson.
void TutorialMapDialogSteps::closeDialogHandler(foundation::events::Event&) { clean(); }

// A step left with no action would hold every other tutorial back.
void TutorialMapDialogSteps::startTutorialCallback() {
  if (!startTutorial()) clean();
}

bool TutorialMapDialogSteps::checkAvailable(const DialogQueueNodePtr& node) const {
  // Refuses while a tutorial is already running, so that two do not overlap. Without a tutorial
  // manager this check is passed over and the window name alone decides.
  if (!node || (_tutorialManager && _tutorialManager->tutorialStarted)) return false;
  // Kept in a local so that begin and end belong to the same list, even if getDialogs returns a
  // new one on each call.
  const auto names = getDialogs();
  return std::find(names.begin(), names.end(), node->windowName) != names.end();
}

IDialogWindow* TutorialMapDialogSteps::getWindow() const {
  auto* manager = dialogs();
  if (!manager) return nullptr;
  // The order of getDialogs sets the preference: if the first and second names both have a window,
  // the first one's is returned.
  for (const auto& name : getDialogs()) {
    if (auto* window = manager->getWindow(name)) return window;
  }
  return nullptr;
}

void TutorialMapDialogSteps::addHandlers() {
  if (!_ed) return;
  // The listener objects are members, so removeHandlers can pass the very ones that were added
  // here.
  _ed->addEventListener(DialogEvent::CLOSE_DIALOG, _onClose);
  _ed->addEventListener(START_BOOSTER_SELECTED, _onSelected);
}

void TutorialMapDialogSteps::removeHandlers() {
  if (!_ed) return;
  _ed->removeEventListener(DialogEvent::OPEN_DIALOG, _onOpen);
  _ed->removeEventListener(DialogEvent::CLOSE_DIALOG, _onClose);
  _ed->removeEventListener(START_BOOSTER_SELECTED, _onSelected);
}

void TutorialMapDialogSteps::startBoosterSelectedHandler(foundation::events::Event&) {
  // The listener is on from prepare, so a booster may be selected before the lesson is running.
  // Such a selection must not move it forward.
  if (active()) next();
}

void TutorialMapDialogSteps::removeDialogs() {
  // If closing sends CLOSE_DIALOG while the listener is on, closeDialogHandler cleans this step
  // during the call.
  if (auto* manager = dialogs()) manager->closeAll();
  auto* states = _tutorialManager ? _tutorialManager->stateManager() : nullptr;
  // The app's state manager stands in when the tutorial manager is not set or has none.
  if (!states)
    if (auto* app = app::Repository::getInstance()) states = app->stateManager();
  // Null if there is no such state or it is of another class, and the delay is then left alone.
  auto map = states ? std::dynamic_pointer_cast<state::MapState>(states->getState("map_state")) : nullptr;
  if (map) map->removeStartDialogDelay();
}

}  // namespace vantrel::tutorial::steps
