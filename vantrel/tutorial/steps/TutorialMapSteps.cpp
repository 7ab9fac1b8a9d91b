/*
 * Runs a map tutorial between its base class and the view. Preparing resets the analytics record,
 * shows the tutorial state and reports "LevelStart"; each call to next reports the finished action
 * and then either carries on or cleans up. The action index decides which, and cleaning sets it to
 * -1.
 */
#include "vantrel/tutorial/steps/TutorialMapSteps.h"

#include "vantrel/analytics/CategoryTutorial.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialActionItem.h"
#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"

namespace vantrel::tutorial::steps {

void TutorialMapSteps::prepare() {
  // A start left over from a run that was closed mid-action is not this run's.
  currentStartedData(nullptr);
  TutorialActionStepsBase::prepare();
  skipUtils();
  if (_tutorialView) _tutorialView->isTutorial(true);
  sendMapEvent(0, "LevelStart");
}

void TutorialMapSteps::skipUtils() {
  if (_stepData && _stepData->skip && _tutorialView) _tutorialView->showSkip([this] { skipTutorial(); });
}

void TutorialMapSteps::clean() {
  if (_tutorialView) {
    _tutorialView->hideSkip();
    _tutorialView->isTutorial(false);
    _tutorialView->hideArrow();
  }
  TutorialActionStepsBase::clean();
  _actionIndex = -1;
}

TutorialActionStepsBase::ActionPtr TutorialMapSteps::getAction(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>&) {
  return nullptr;
}

// The item gets this step and its injector, and takes over the utilities in the order of the
// vector, which is passed by value and emptied by the moves.
TutorialActionStepsBase::ActionPtr TutorialMapSteps::itemFactory(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data, std::vector<std::shared_ptr<actionUtils::TutorialActionUtil>> utils) {
  auto item = std::make_shared<TutorialActionItem>(data, this, _injector);
  for (auto& util : utils) item->addUtil(std::move(util));
  return item;
}

void TutorialMapSteps::analyticsSendDoneStep() {
  auto data = currentStartedData();
  if (!data) return;
  // Cleared before sending, so a second call for the same action finds no data and returns. An
  // action without an analytics key is cleared too, but sends nothing.
  currentStartedData(nullptr);
  if (data->analyticsKey) sendMapEvent(data->actionId, *data->analyticsKey + "_Done");
}

void TutorialMapSteps::next() {
  analyticsSendDoneStep();
  // After clean the index is -1, so a late call lands in clean again instead of executing an
  // action of a finished run.
  if (_actionIndex >= 0) {
    execute();
  } else {
    clean();
  }
}

// A skipped action reports no "_Done".
void TutorialMapSteps::skipTutorial() {
  currentStartedData(nullptr);
  TutorialActionStepsBase::skipTutorial();
}

void TutorialMapSteps::sendMapEvent(int step, const std::string& description) {
  const std::string type = _stepData && _stepData->tutorialType ? *_stepData->tutorialType : std::string();
  analytics::CategoryTutorial::sendMapEvent(type, step, description);
}

}  // namespace vantrel::tutorial::steps
