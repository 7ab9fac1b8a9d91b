#include "vantrel/tutorial/TutorialStepsFactory.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"
#include "vantrel/tutorial/steps/TutorialStartBoosterSteps.h"

namespace vantrel::tutorial {

TutorialStepsFactory::~TutorialStepsFactory() = default;

// The bonus-location and leaderboard steps come with their own classes;
// until then their entries make no step.
std::shared_ptr<steps::TutorialStepsBase> TutorialStepsFactory::createStep(
    const std::shared_ptr<domain::tutorial::TutorialData>& data) {
  if (!data || !data->stepData || !data->stepData->tutorialType) return nullptr;
  const std::string& type = *data->stepData->tutorialType;
  if (type == domain::tutorial::TutorialStepData::TYPE_LEVEL) return std::make_shared<steps::TutorialLevelSteps>(data);
  if (type == "startBooster") return std::make_shared<steps::TutorialStartBoosterSteps>(data);
  if (type == "startBoosterReminder") return std::make_shared<steps::TutorialStartBoosterReminderSteps>(data);
  if (type == "startBoosterBuy") return std::make_shared<steps::TutorialStartBoosterBuySteps>(data);
  return nullptr;
}

INJECT_CLASS(TutorialStepsFactory, "com.tramlo.vantrel.tutorial.TutorialStepsFactory", nullptr, nullptr).ctor<>();

}  // namespace vantrel::tutorial
