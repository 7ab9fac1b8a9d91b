/*
 * Lends the action's booster on execute, then on dispose switches the booster buttons back on and
 * takes the booster back. Both ends go through boosterLesson, using the controller that execute
 * looked up.
 */
#include "vantrel/tutorial/actionUtils/BoosterFieldClickUtill.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/actionUtils/BoosterLesson.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel::tutorial::actionUtils {

INJECT_CLASS(BoosterFieldClickUtill, "com.tramlo.vantrel.tutorial.actionUtils.BoosterFieldClickUtill",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil", nullptr)
    .ctor<>();

BoosterFieldClickUtill::BoosterFieldClickUtill() = default;
BoosterFieldClickUtill::~BoosterFieldClickUtill() = default;

void BoosterFieldClickUtill::execute(const Callback&) {
  // Kept for dispose. If execute never ran, both pointers are null there: the panel is skipped and
  // takeBack returns at once.
  _boosterController = fromLevel<booster::BoosterController>();
  _ui = fromLevel<ui::field::interfaces::IGameFieldUI>();
  boosterLesson::lend(levelStep(), _boosterController, _actionsData ? _actionsData->booster : std::nullopt);
}

void BoosterFieldClickUtill::dispose() {
  if (_inited) {
    // Unlike BoosterSelectUtill, this enables the buttons at once, without a delay.
    if (auto* panel = _ui ? _ui->boostersPanel() : nullptr) panel->enableButtons();
    boosterLesson::takeBack(levelStep(), _boosterController);
  }
  TutorialLevelActionUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils
