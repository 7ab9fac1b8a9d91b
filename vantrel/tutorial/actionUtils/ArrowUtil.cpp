/*
 * Shows the action's arrow through the tutorial view and asks the view to hide it on dispose. The
 * target given to the constructor, which may be null, goes to the view together with the arrow
 * data.
 */
#include "vantrel/tutorial/actionUtils/ArrowUtil.h"

#include "display/display/DisplayObject.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/tutorial/TutorialActionArrowData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/blockerData/ShowArrowData.h"

namespace vantrel::tutorial::actionUtils {

// panelLesson::aimed passes a target only to a factory of arity 1, so this one-argument
// constructor is what lets it aim the arrow.
INJECT_CLASS(ArrowUtil, "com.tramlo.vantrel.tutorial.actionUtils.ArrowUtil",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<std::shared_ptr<lumen::display::DisplayObject>>();

ArrowUtil::ArrowUtil(std::shared_ptr<lumen::display::DisplayObject> target) : _target(std::move(target)) {}
ArrowUtil::~ArrowUtil() = default;

void ArrowUtil::execute(const Callback&) {
  const auto& arrow = _actionsData ? _actionsData->arrowData : nullptr;
  if (!arrow || !arrow->direction || !_tutorialView) return;
  _tutorialView->showArrow({std::make_shared<blockerData::ShowArrowData>(arrow, _target)});
}

void ArrowUtil::dispose() {
  // Runs even if execute returned early and showed nothing.
  if (_inited && _tutorialView) _tutorialView->hideArrow();
  TutorialLevelActionUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils
