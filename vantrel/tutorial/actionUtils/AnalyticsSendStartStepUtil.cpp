/*
 * Marks the action as started on the level step and sends its analytics event, using the step's
 * level and the action's id and key.
 */
#include "vantrel/tutorial/actionUtils/AnalyticsSendStartStepUtil.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/CategoryTutorial.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"

namespace vantrel::tutorial::actionUtils {

INJECT_CLASS(AnalyticsSendStartStepUtil, "com.tramlo.vantrel.tutorial.actionUtils.AnalyticsSendStartStepUtil",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

void AnalyticsSendStartStepUtil::execute(const Callback&) {
  // The key is optional and dereferenced below; an action without one is neither recorded as
  // started nor reported.
  if (!_actionsData || !_actionsData->analyticsKey || !_constructor) return;
  _constructor->currentStartedData(_actionsData);
  analytics::CategoryTutorial::sendEvent(_constructor->level(), _actionsData->actionId, *_actionsData->analyticsKey);
}

}  // namespace vantrel::tutorial::actionUtils
