#include "vantrel/tutorial/actionUtils/mapActions/MapActionUtils.h"

#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/steps/TutorialStartBoosterSteps.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"
#include "vantrel/windows/LevelStartDialog.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::tutorial::actionUtils::mapActions {

void TutorialMapActionUtil::constructor(steps::TutorialActionStepsBase* value) {
  TutorialActionUtil::constructor(value);
  _constructor = dynamic_cast<steps::TutorialMapSteps*>(value);
}

void MapAnalyticsSendStartStepUtil::execute(const Callback&) {
  if (!_constructor || !_actionsData || !_actionsData->analyticsKey) return;
  _constructor->currentStartedData(_actionsData);
  _constructor->sendMapEvent(_actionsData->actionId, *_actionsData->analyticsKey);
}

StartBoosterAnimateUtil::StartBoosterAnimateUtil() = default;
StartBoosterAnimateUtil::~StartBoosterAnimateUtil() {
  if (_tween) _tween->kill();
}

void StartBoosterAnimateUtil::execute(const Callback&) {
  auto* step = dynamic_cast<steps::TutorialStartBoosterSteps*>(_constructor);
  if (!step || !_actionsData || !_actionsData->booster) return;
  auto* tile = step->getDialogTarget(_actionsData);
  auto* boosterTile = dynamic_cast<ui::field::lumenImp::items::StartBoosterTile*>(tile);
  auto* icon = boosterTile ? boosterTile->icon() : nullptr;
  if (!icon) return;
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->prop("scaleX", SCALE).prop("scaleY", SCALE);
  vars->yoyo(true);
  vars->setRepeat(REPEAT);
  _tween = tween::RepeatTween::to(icon, HALF_PULSE, vars);
}

void StartBoosterAnimateUtil::dispose() {
  if (_tween) _tween->kill();
  _tween.reset();
  TutorialActionUtil::dispose();
}

void BuyBoosterUtil::execute(const Callback&) {
  if (!_dialogManager || !_actionsData || !_actionsData->booster) return;
  _dialogManager->createWindow(
      SHOP, std::make_shared<windows::dialogManager::dialogWindowParams::BoosterBuyWindowParams>(*_actionsData->booster),
      true);
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
