/*
 * Decides, when a level-start dialog opens, whether a start booster lesson, reminder or purchase
 * hint should run. Each handler checks the node's level, how many of the booster the player owns
 * and the attempt history, then prepares the step and starts it, at once or after a delay. Delayed
 * calls are bound to this object, so both clean and the destructor cancel them. The reminder and
 * purchase variants subscribe again after cleaning and remember the attempt they last showed in.
 */
#include "vantrel/tutorial/steps/TutorialStartBoosterSteps.h"

#include <algorithm>

#include "display/display/DisplayObject.h"
#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "vantrel/booster/BuyBoostersController.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/game/controllers/StartBoostersController.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"
#include "vantrel/windows/LevelStartDialog.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::tutorial::steps {

using windows::dialogManager::DialogQueueNodePtr;
using Delayed = game::Delayed;

namespace {
// A booster with no entry counts as 0, so its replay period is measured from attempt 0.
int countIn(const std::map<std::string, int>& counts, const std::string& name) {
  auto it = counts.find(name);
  return it == counts.end() ? 0 : it->second;
}
int sessionAttempt() {
  auto* repository = domain::M3Repository::getInstance();
  return repository ? repository->sesionAttempt : 0;
}
}  // namespace

const std::vector<std::string>& TutorialStartBoosterSteps::START_DIALOGS() {
  // The order matters when several of these dialogs are open, because the window lookup takes the
  // first match in this list.
  static const std::vector<std::string> names = {"GameStartTemplate", "GameStartHardTemplate",
                                                 "GameStartBossTemplate"};
  return names;
}

TutorialStartBoosterSteps::~TutorialStartBoosterSteps() { cancelDelayed(); }

std::string TutorialStartBoosterSteps::booster() const {
  if (!_stepData || _stepData->actions.empty() || !_stepData->actions.front()) return {};
  return _stepData->actions.front()->booster.value_or(std::string());
}

int TutorialStartBoosterSteps::replay() const { return std::max(1, _stepData ? _stepData->replay : 1); }

// Gives -1 when the node is null or its parameters are not those of a level start, which keeps
// such a node below any level from 0 up.
int TutorialStartBoosterSteps::levelOf(const DialogQueueNodePtr& node) const {
  auto params = node ? std::dynamic_pointer_cast<windows::dialogManager::dialogWindowParams::LevelStartWindowParams>(
                           node->windowParam)
                     : nullptr;
  return params ? params->level : -1;
}

// Reads 0 when the repository, user, booster store or booster name is missing. The lesson and the
// reminder then stay away, while the purchase variant takes that 0 as owning none.
int TutorialStartBoosterSteps::ownedCount() const {
  auto* repository = domain::M3Repository::getInstance();
  auto* user = repository ? repository->user() : nullptr;
  const std::string name = booster();
  if (!user || !user->boosters() || name.empty()) return 0;
  return user->boosters()->getCount(name);
}

// The call goes through the virtual next, so an override in a derived class is the one that runs
// after NEXT_DELAY.
void TutorialStartBoosterSteps::delayedNext() {
  Delayed::call0(NEXT_DELAY, Delayed::Callback0(static_cast<TutorialMapSteps*>(this), &TutorialMapSteps::next));
}

// These callbacks must name the same object, cast and method as the ones that were scheduled.
// Change one side only and a pending call is no longer matched, so it could still run after clean
// or after this object is gone.
void TutorialStartBoosterSteps::cancelDelayed() {
  Delayed::killCallsTo(
      Delayed::Callback0(static_cast<TutorialMapDialogSteps*>(this), &TutorialMapDialogSteps::startTutorialCallback));
  Delayed::killCallsTo(Delayed::Callback0(static_cast<TutorialMapSteps*>(this), &TutorialMapSteps::next));
}

void TutorialStartBoosterSteps::clean() {
  // A lesson skipped during its first second leaves the dialog usable.
  if (auto* dialog = dynamic_cast<lumen::display::DisplayObject*>(_window)) dialog->touchable = true;
  TutorialMapDialogSteps::clean();
  cancelDelayed();
}

void TutorialStartBoosterSteps::handlerStartTutorial(const DialogQueueNodePtr& node) {
  if (!checkAvailable(node)) return;
  // The lesson wants exactly its own level, unlike the reminder and purchase variants, which
  // accept that level and later ones.
  if (levelOf(node) != _stepData->level) return;
  auto* repository = domain::M3Repository::getInstance();
  auto* user = repository ? repository->user() : nullptr;
  auto userLevel = user ? user->findLevel(_stepData->level) : nullptr;
  // A found level record also means that the user exists, so the code below uses the user without
  // another check.
  if (!userLevel) {
    Cc::warnch(LOG, "user level == null", _stepData->level, user ? user->findLastLevel() : 0);
    return;
  }
  if (_stepData->actions.empty()) {
    Cc::warnch(LOG, "stepData error", _stepData->level, user->findLastLevel());
    return;
  }
  // One owned booster and no earlier attempt are both needed: with 1 owned and 0 attempts the
  // lesson runs, with 1 attempt it does not.
  if (ownedCount() < 1 || userLevel->attempts() != 0) return;
  _window = getWindow();
  // Untouchable until the lesson's hole shows the tile.
  if (auto* dialog = dynamic_cast<lumen::display::DisplayObject*>(_window)) dialog->touchable = false;
  // Preparation happens now and only the first action waits for START_DELAY. A clean in between
  // cancels that waiting start.
  prepare();
  Delayed::call0(START_DELAY, Delayed::Callback0(static_cast<TutorialMapDialogSteps*>(this),
                                                 &TutorialMapDialogSteps::startTutorialCallback));
}

// Finds the tile only while the stored window is a level-start dialog and the action names a
// booster; otherwise there is no target.
lumen::display::DisplayObject* TutorialStartBoosterSteps::getDialogTarget(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) {
  auto* dialog = dynamic_cast<windows::LevelStartDialog*>(_window);
  if (!dialog || !data || !data->booster) return nullptr;
  return dialog->getBoosterTile(*data->booster);
}

void TutorialStartBoosterReminderSteps::clean() {
  TutorialStartBoosterSteps::clean();
  // Subscribing comes last, so the step listens again after its run has been cleaned and can show
  // in a later attempt.
  subscribe();
}

void TutorialStartBoosterReminderSteps::handlerStartTutorial(const DialogQueueNodePtr& node) {
  if (checkAvailable(node)) {
    const int attempt = sessionAttempt();
    const int used = countIn(game::controllers::StartBoostersController::USE_ATTEMPT(), booster());
    // With a replay of 3 and the booster last used in attempt 4, attempt 7 passes because (7 - 4)
    // % 3 is 0, while attempt 8 leaves 1 and returns. The remembered attempt starts at 0, so
    // attempt 0 never shows a reminder.
    if (ownedCount() < 1 || levelOf(node) < _stepData->level || attempt == _showedAttempt ||
        (attempt - used) % replay() != 0)
      return;
    // Stored before the run starts, so reopening the dialog in the same attempt does not show the
    // reminder twice.
    _showedAttempt = attempt;
    _window = getWindow();
    prepare();
    Delayed::call0(START_DELAY, Delayed::Callback0(static_cast<TutorialMapDialogSteps*>(this),
                                                   &TutorialMapDialogSteps::startTutorialCallback));
  } else if (active()) {
    // Any dialog over the reminder (the booster shop, say) ends it.
    delayedNext();
  }
}

void TutorialStartBoosterBuySteps::clean() {
  TutorialStartBoosterSteps::clean();
  subscribe();
}

void TutorialStartBoosterBuySteps::handlerStartTutorial(const DialogQueueNodePtr& node) {
  if (checkAvailable(node)) {
    const int attempt = sessionAttempt();
    auto* controller = ::vantrel::booster::BuyBoostersController::getInstance();
    const int bought = controller ? countIn(controller->buyedBoosters, booster()) : 0;
    // The period counts from the attempt recorded for the last purchase. With a replay of 2 and a
    // purchase at attempt 3, attempt 5 passes and attempt 6 does not. Owning even one booster
    // rules the hint out.
    if (ownedCount() != 0 || levelOf(node) < _stepData->level || attempt == _showedAttempt ||
        (attempt - bought) % replay() != 0)
      return;
    _showedAttempt = attempt;
    prepare();
    // Starts in the same call, without the START_DELAY wait of the other two variants.
    startTutorialCallback();
  } else if (active()) {
    delayedNext();
  }
}

}  // namespace vantrel::tutorial::steps
