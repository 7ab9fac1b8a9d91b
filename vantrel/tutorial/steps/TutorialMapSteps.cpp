#include "vantrel/tutorial/steps/TutorialMapSteps.h"

#include "foundation/Cc.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialActionItem.h"
#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"

namespace vantrel::tutorial::steps {

void TutorialMapSteps::prepare() {
  _doneReported.reset();
  TutorialActionStepsBase::prepare();
  skipUtils();
  if (_tutorialView) _tutorialView->isTutorial(true);
  sendMapEvent(0, "LevelStart");
}

void TutorialMapSteps::clean() {
  if (_tutorialView) _tutorialView->hideArrow();
  TutorialActionStepsBase::clean();
  _actionIndex = -1;
}

TutorialActionStepsBase::ActionPtr TutorialMapSteps::getAction(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>&) {
  return nullptr;
}

TutorialActionStepsBase::ActionPtr TutorialMapSteps::itemFactory(
    const std::shared_ptr<domain::tutorial::TutorialActionsData>& data, std::vector<std::shared_ptr<actionUtils::TutorialActionUtil>> utils) {
  auto item = std::make_shared<TutorialActionItem>(data, this, _injector);
  for (auto& util : utils) item->addUtil(std::move(util));
  return item;
}

void TutorialMapSteps::analyticsSendDoneStep() {
  if (!_action) return;
  const auto& data = _action->actionsData();
  if (!data || data == _doneReported) return;
  _doneReported = data;
  if (data->analyticsKey) sendMapEvent(data->actionId, *data->analyticsKey + "_Done");
}

void TutorialMapSteps::next() {
  analyticsSendDoneStep();
  if (_actionIndex >= 0) {
    execute();
  } else {
    clean();
  }
}

void TutorialMapSteps::skipTutorial() { TutorialActionStepsBase::skipTutorial(); }

void TutorialMapSteps::sendMapEvent(int step, const std::string& description) {
  std::string number = std::to_string(step);
  if (number.size() < 2) number = "0" + number;
  const std::string type = _stepData && _stepData->tutorialType ? *_stepData->tutorialType : std::string();
  Cc::infoch("Tutorial", "Tutorial:Map" + type + "_" + number + "_" + description);
}

}  // namespace vantrel::tutorial::steps
