/*
 * Shows the action's message and decides when the action's callback runs. With a "closeDialog"
 * button the callback waits for the click, which then also reports the step as done and moves it
 * on; otherwise execute calls it straight away. The text is looked up by group, level and action,
 * with fallbacks. Dispose hides the dialog.
 */
#include "vantrel/tutorial/actionUtils/DialogUtil.h"

#include "display/display/DisplayObject.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/tutorial/TutorialActionDialogData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/resources/T.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"

namespace vantrel::tutorial::actionUtils {

using resources::T;

INJECT_CLASS(DialogUtil, "com.tramlo.vantrel.tutorial.actionUtils.DialogUtil",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<std::shared_ptr<lumen::display::DisplayObject>>();

DialogUtil::DialogUtil(std::shared_ptr<lumen::display::DisplayObject> target) : _target(std::move(target)) {}
DialogUtil::~DialogUtil() = default;

std::string DialogUtil::getTextId(int actionId, int level, int group, bool mobile) const {
  return "group" + std::to_string(group) + "_level" + std::to_string(level) + "_action" + std::to_string(actionId) +
         (mobile ? "_mobile" : "");
}

std::string DialogUtil::domainText() {
  const auto data = _constructor ? _constructor->tutorialData() : nullptr;
  const int group = data ? data->testAB : 0;
  const int level = _constructor ? _constructor->level() : 0;
  const int actionId = _actionsData ? _actionsData->actionId : 0;
  std::string id = getTextId(actionId, level, group, ApplicationConfig::isMobile());
  // For group 2, level 5, action 3 on mobile this tries group2_level5_action3_mobile, then
  // group2_level5_action3, and settles on group0_level5_action3. The last id is used without a
  // check that it exists.
  if (!T::existsId(T::createIdForDomain(TEXT_DOMAIN, id))) id = getTextId(actionId, level, group, false);
  if (!T::existsId(T::createIdForDomain(TEXT_DOMAIN, id))) id = getTextId(actionId, level, 0, false);
  return T::domainText(TEXT_DOMAIN, id);
}

DialogUtil::Callback DialogUtil::getOnButtonClick(const std::optional<std::string>& buttonCallback,
                                                  const Callback& callback) {
  // An empty optional also differs from the constant, so a missing button callback returns null
  // here.
  if (buttonCallback != std::string(domain::tutorial::TutorialActionDialogData::CLOSE_DIALOG)) return nullptr;
  std::weak_ptr<bool> alive = _alive;
  return [this, alive, callback] {
    if (alive.expired()) return;
    // Copied to a local because the callback may destroy this object, after which no member may be
    // read. The second check of alive then stops the rest.
    auto* step = _constructor;
    if (callback) callback();
    if (!step || alive.expired()) return;
    // Reported before closeMessageCallback, which moves the step on.
    step->analyticsSendDoneStep();
    step->closeMessageCallback();
  };
}

void DialogUtil::execute(const Callback& callback) {
  const auto& dialog = _actionsData ? _actionsData->dialogData : nullptr;
  if (!dialog || !dialog->show) return;
  Callback onButton = getOnButtonClick(dialog->buttonCallback, callback);
  if (dialog->drawBlocker && _tutorialView) _tutorialView->drawBlocker();
  // Tested before onButton is moved into showDialog below.
  if (callback && !onButton) callback();
  // The step gets one less than the data says: 3 becomes 2, and 0 becomes -1.
  if (_constructor) _constructor->moves(dialog->moves - 1);
  if (_tutorialView) _tutorialView->showDialog(domainText(), dialog, _target, std::move(onButton));
}

void DialogUtil::dispose() {
  if (_inited && _tutorialView) _tutorialView->hideDialog();
  TutorialLevelActionUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils
