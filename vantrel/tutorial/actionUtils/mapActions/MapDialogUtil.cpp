/*
 * Shows a tutorial message for a map action and decides when the action's callback runs: at once,
 * or when the player presses a closing button. execute() picks the button handler, resolves the
 * text and passes both to the view, and dispose() hides the message again. The target is held
 * weakly, and the button handler watches a lifetime token, because either the target or the
 * utility can be gone before the press.
 */
#include "vantrel/tutorial/actionUtils/mapActions/MapDialogUtil.h"

#include "display/display/DisplayObject.h"
#include "foundation/Cc.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/tutorial/TutorialActionDialogData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/resources/T.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/steps/TutorialMapSteps.h"

namespace vantrel::tutorial::actionUtils::mapActions {

using resources::T;

MapDialogUtil::MapDialogUtil(lumen::display::DisplayObject* target) { this->target(target); }
MapDialogUtil::~MapDialogUtil() { *_alive = false; }

void MapDialogUtil::target(lumen::display::DisplayObject* value) { _target = owned(value); }

std::string MapDialogUtil::getTextId(const std::string& tutorialType, const std::string& actionType, int replay,
                                     int group, bool mobile) const {
  // Type "intro", action "hammer", replay 2, group 1 on mobile give
  // "group1_intro_hammer_replay2_mobile". An empty action and a replay of 0 add nothing.
  std::string id = "group" + std::to_string(group) + "_" + tutorialType;
  if (!actionType.empty()) id += "_" + actionType;
  if (replay > 0) id += "_replay" + std::to_string(replay);
  if (mobile) id += "_mobile";
  return id;
}

std::string MapDialogUtil::getActionType() const {
  return _actionsData && _actionsData->booster ? *_actionsData->booster : std::string();
}

std::string MapDialogUtil::domainText() {
  const auto step = _constructor ? _constructor->stepData() : nullptr;
  const auto data = _constructor ? _constructor->tutorialData() : nullptr;
  const std::string type = step && step->tutorialType ? *step->tutorialType : std::string();
  const int replay = step ? step->replay : 0;
  const int group = data ? data->testAB : 0;
  const std::string action = getActionType();
  std::string id = getTextId(type, action, replay, group, ApplicationConfig::isMobile());
  Cc::logch(LOG, id);
  // The id is relaxed step by step: first the mobile suffix goes, then the group becomes 0, while
  // the replay part stays. The last id is used without a check that it exists.
  if (!T::existsId(T::createIdForDomain(TEXT_DOMAIN, id))) {
    id = getTextId(type, action, replay, group, false);
    Cc::logch(LOG, id);
    if (!T::existsId(T::createIdForDomain(TEXT_DOMAIN, id))) {
      id = getTextId(type, action, replay, 0, false);
      Cc::logch(LOG, id);
    }
  }
  return T::domainText(TEXT_DOMAIN, id);
}

MapDialogUtil::Callback MapDialogUtil::getOnButtonClick(const std::optional<std::string>& buttonCallback,
                                                        const Callback& callback) {
  if (buttonCallback != std::string(domain::tutorial::TutorialActionDialogData::CLOSE_DIALOG)) return nullptr;
  // The handler may outlive this utility inside the view. A weak token lets it notice that without
  // keeping anything alive.
  std::weak_ptr<bool> alive = _alive;
  return [this, alive, callback] {
    if (alive.expired()) return;
    // Copied first because the callback may destroy this utility, after which its members cannot
    // be read; in that case the step is not notified either.
    auto* step = _constructor;
    if (callback) callback();
    if (!step || alive.expired()) return;
    step->analyticsSendDoneStep();
    step->dialogClosed();
  };
}

void MapDialogUtil::execute(const Callback& callback) {
  const auto& dialog = _actionsData ? _actionsData->dialogData : nullptr;
  if (!dialog || !dialog->show) return;
  Callback onButton = getOnButtonClick(dialog->buttonCallback, callback);
  if (dialog->drawBlocker && _tutorialView) _tutorialView->drawBlocker();
  // With no closing button nothing would run the callback later, so it runs now, before the
  // message is shown.
  if (callback && !onButton) callback();
  if (_tutorialView) _tutorialView->showDialog(domainText(), dialog, target(), std::move(onButton));
}

void MapDialogUtil::resizeTutorialView() {
  if (_tutorialView) _tutorialView->resize();
}

void MapDialogUtil::dispose() {
  if (_inited && _tutorialView) _tutorialView->hideDialog();
  TutorialMapActionUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
