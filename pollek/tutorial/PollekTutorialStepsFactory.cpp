/*
 * Picks the lesson class for a tutorial: data of type "cookbook" gets the title's own steps,
 * everything else goes to the engine's factory.
 */
#include "pollek/tutorial/PollekTutorialStepsFactory.h"

#include "inject/reflection/ClassBuilder.h"
#include "pollek/tutorial/PollekTutorialCookbookSteps.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"

namespace pollek::tutorial {

PollekTutorialStepsFactory::~PollekTutorialStepsFactory() = default;

std::shared_ptr<vantrel::tutorial::steps::TutorialStepsBase> PollekTutorialStepsFactory::createStep(
    const std::shared_ptr<vantrel::domain::tutorial::TutorialData>& data) {
  // Both pointers are tested before the type is read, so null data or step data also ends up with
  // the base factory.
  if (data && data->stepData && data->stepData->tutorialType == TYPE_COOKBOOK)
    return std::make_shared<PollekTutorialCookbookSteps>(data);
  return TutorialStepsFactory::createStep(data);
}

INJECT_CLASS(PollekTutorialStepsFactory, "com.tramlo.pollek.tutorial.PollekTutorialStepsFactory",
             "com.tramlo.vantrel.tutorial.TutorialStepsFactory", nullptr)
    .ctor<>();

}  // namespace pollek::tutorial
