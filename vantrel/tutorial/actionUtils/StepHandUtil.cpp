/*
 * Passes the completeHand flag of the action's data on to the level step; if the data, the flag or
 * a level step is absent, the step's own setting stays untouched.
 */
#include "vantrel/tutorial/actionUtils/StepHandUtil.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"

namespace vantrel::tutorial::actionUtils {

INJECT_CLASS(StepHandUtil, "com.tramlo.vantrel.tutorial.actionUtils.StepHandUtil",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

void StepHandUtil::execute(const Callback&) {
  if (_actionsData && _actionsData->completeHand && _constructor) _constructor->needShowStepHand(true);
}

}  // namespace vantrel::tutorial::actionUtils
