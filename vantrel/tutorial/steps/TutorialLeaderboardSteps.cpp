/*
 * Starts the leaderboard lesson on the map after its level has been completed for the first time.
 * The arrival of the map's windows triggers the first try and begins listening for closed dialogs;
 * each closed dialog triggers another try until the map state stops. All tries meet in
 * startLeaderboardTutorial, which checks the conditions and then prepares and starts the actions.
 */
#include "vantrel/tutorial/steps/TutorialLeaderboardSteps.h"

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/MapState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/TutorialEventData.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::tutorial::steps {

using windows::dialogManager::DialogEvent;

// The bus must not keep listeners that point into a destroyed step.
TutorialLeaderboardSteps::~TutorialLeaderboardSteps() { removeHandlers(); }

void TutorialLeaderboardSteps::subscribe() {
  TutorialMapDialogSteps::subscribe();
  _stateManager = _tutorialManager ? _tutorialManager->stateManager() : nullptr;
  // A pointer rather than a copy, so levelConditions reads the result as it stands at each try.
  _lR = &domain::M3Repository::getInstance()->levelResult();
  if (!_ed) return;
  _ed->addEventListener(TutorialEvent::MAP_WINDOWS_ADDED, _onMapWindows);
  _ed->addEventListener(TutorialEvent::MAP_STATE_STOP, _onMapStop);
}

void TutorialLeaderboardSteps::mapTrigerScriptHandler(foundation::events::Event& event) {
  if (_ed) _ed->addEventListener(DialogEvent::CLOSE_DIALOG, _onClose);
  auto* tutorialEvent = dynamic_cast<TutorialEvent*>(&event);
  // The flag comes from the event's data; another event type or missing data counts as false.
  startLeaderboardTutorial(tutorialEvent && tutorialEvent->data && tutorialEvent->data->immidiately);
}

void TutorialLeaderboardSteps::mapStateStopHandler(foundation::events::Event&) {
  if (_ed) _ed->removeEventListener(DialogEvent::CLOSE_DIALOG, _onClose);
}

// A retry is never immediate, so the level conditions always apply to it.
void TutorialLeaderboardSteps::closeDialogHandler(foundation::events::Event&) { startLeaderboardTutorial(false); }

bool TutorialLeaderboardSteps::online() const {
  auto* connector = net::ApiConnector::getInstance();
  return connector && connector->online();
}

bool TutorialLeaderboardSteps::levelConditions() const {
  const auto& level = _lR ? _lR->lastEndedLevel : nullptr;
  // The last ended level must be this entry's own level and completed for the first time; a replay
  // does not qualify.
  if (!level || !level->completedFirstTime() || level->level() != _stepData->level) return false;
  // Falls back to the tutorial manager's state manager when the step holds none.
  auto* states = _stateManager ? _stateManager : (_tutorialManager ? _tutorialManager->stateManager() : nullptr);
  const auto& current = states ? states->currentState() : nullptr;
  if (!current) return false;
  // The map shows its screen as its menu layer.
  auto* map = dynamic_cast<state::MapState*>(current.get());
  return current->ui() != nullptr || (map && map->mapMenu() != nullptr);
}

// `immidiately` skips only the level conditions. A running tutorial, an open dialog or being
// offline still blocks the start.
void TutorialLeaderboardSteps::startLeaderboardTutorial(bool immidiately) {
  if (_tutorialManager && _tutorialManager->tutorialStarted) return;
  if (!immidiately && !levelConditions()) return;
  auto* manager = dialogs();
  // Offline or under a dialog: the next closed dialog or map visit tries again.
  if ((manager && manager->currentWindow()) || !online()) return;
  // The queue must be filled before startTutorial, which returns false if it is empty. clean then
  // hides the blocker and message and sends CLEAN after the PREPARE already sent.
  prepare();
  removeDialogs();
  if (!startTutorial()) clean();
}

// The base handlers go first, and they are removed even when there is no bus here.
void TutorialLeaderboardSteps::removeHandlers() {
  TutorialMapDialogSteps::removeHandlers();
  if (!_ed) return;
  _ed->removeEventListener(TutorialEvent::MAP_STATE_STOP, _onMapStop);
  _ed->removeEventListener(TutorialEvent::MAP_WINDOWS_ADDED, _onMapWindows);
}

}  // namespace vantrel::tutorial::steps
