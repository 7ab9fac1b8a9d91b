/*
 * Holds the state shared by tutorial utilities: the action's data, the owning item and the
 * executed and initialised flags. The injector fills _ed and runs postConstruct; after that
 * executeInternal calls the virtual execute, and dispose makes the utility count as not executed
 * again.
 */
#include "vantrel/tutorial/actionUtils/TutorialActionUtil.h"

#include "foundation/errors/Error.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"

namespace vantrel::tutorial::actionUtils {

INJECT_CLASS(TutorialActionUtil, "com.tramlo.vantrel.tutorial.actionUtils.TutorialActionUtil", nullptr,
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}],)"
             R"("methods":[{"name":"postConstruct","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &TutorialActionUtil::_ed)
    .method("postConstruct", &TutorialActionUtil::postConstruct);

TutorialActionUtil::TutorialActionUtil() = default;
TutorialActionUtil::~TutorialActionUtil() = default;

void TutorialActionUtil::postConstruct() { _inited = true; }

void TutorialActionUtil::execute(const Callback&) {
  throw foundation::errors::Error("Execute TutorialActionUtil non override");
}

// The flag is set only after execute() returns, so one that throws, as the base's does, leaves
// executed() false.
void TutorialActionUtil::executeInternal(const Callback& callback) {
  execute(callback);
  _executed = true;
}

void TutorialActionUtil::dispose() { _executed = false; }

void TutorialActionUtil::actionsData(std::shared_ptr<domain::tutorial::TutorialActionsData> value) {
  _actionsData = std::move(value);
}

// The base drops the step; a utility that needs it overrides this and keeps it.
void TutorialActionUtil::constructor(steps::TutorialActionStepsBase*) {}

void TutorialActionUtil::constainer(TutorialActionItem* value) { _constainer = value; }

}  // namespace vantrel::tutorial::actionUtils
