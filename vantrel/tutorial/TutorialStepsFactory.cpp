/*
 * Chooses the step class for a tutorial entry by comparing the type text in its step data. The new
 * step receives the same shared data object, so the entry stays alive as long as a step holds it.
 * An unknown type, like incomplete data, ends in null rather than an exception.
 */
#include "vantrel/tutorial/TutorialStepsFactory.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/steps/TutorialBonusLocationOpenSteps.h"
#include "vantrel/tutorial/steps/TutorialLeaderboardSteps.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"
#include "vantrel/tutorial/steps/TutorialStartBoosterSteps.h"

namespace vantrel::tutorial {

TutorialStepsFactory::~TutorialStepsFactory() = default;

std::shared_ptr<steps::TutorialStepsBase> TutorialStepsFactory::createStep(
    const std::shared_ptr<domain::tutorial::TutorialData>& data) {
  // The checks run from the outside in, because the type is optional inside step data that may
  // itself be missing.
  if (!data || !data->stepData || !data->stepData->tutorialType) return nullptr;
  const std::string& type = *data->stepData->tutorialType;
  // The comparisons are exact and case-sensitive, so "startbooster" would match none of them. A
  // new step class needs its own branch here.
  if (type == domain::tutorial::TutorialStepData::TYPE_LEVEL) return std::make_shared<steps::TutorialLevelSteps>(data);
  if (type == "startBooster") return std::make_shared<steps::TutorialStartBoosterSteps>(data);
  if (type == "startBoosterReminder") return std::make_shared<steps::TutorialStartBoosterReminderSteps>(data);
  if (type == "startBoosterBuy") return std::make_shared<steps::TutorialStartBoosterBuySteps>(data);
  if (type == domain::tutorial::TutorialStepData::TYPE_BONUS_LOCATION_OPEN)
    return std::make_shared<steps::TutorialBonusLocationOpenSteps>(data);
  if (type == domain::tutorial::TutorialStepData::TYPE_LEADERBOARD)
    return std::make_shared<steps::TutorialLeaderboardSteps>(data);
  return nullptr;
}

INJECT_CLASS(TutorialStepsFactory, "com.tramlo.vantrel.tutorial.TutorialStepsFactory", nullptr, nullptr).ctor<>();

}  // namespace vantrel::tutorial
