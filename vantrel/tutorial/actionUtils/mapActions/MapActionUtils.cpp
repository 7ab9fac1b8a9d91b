/*
 * Gives map action utilities their access to the running tutorial, and implements three of them:
 * the start report, the booster pulse and the shop request. The step handed to constructor() is
 * the source of the view, bus and injector, so it has to arrive before execute() is of use. The
 * lookups for the menu, map state and dialog manager can give null, and callers check before use.
 * The pulse is the one utility here that keeps something running, and it ends it in dispose().
 */
#include "vantrel/tutorial/actionUtils/mapActions/MapActionUtils.h"

#include "display/display/DisplayObject.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "inject/Injector.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/MapState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/domain/tutorial/TutorialActionArrowData.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/blockerData/ShowArrowData.h"
#include "vantrel/tutorial/TutorialActionItem.h"
#include "vantrel/tutorial/steps/TutorialStartBoosterSteps.h"
#include "vantrel/ui/menu/MapMenuLumen.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"
#include "vantrel/windows/LevelStartDialog.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::tutorial::actionUtils::mapActions {

void TutorialMapActionUtil::postConstruct() {
  TutorialActionUtil::postConstruct();
  // The step's injector replaces one set earlier, but a step without an injector leaves the
  // present one in place.
  if (_constructor && _constructor->injector()) _injector = _constructor->injector();
}

void TutorialMapActionUtil::constructor(steps::TutorialActionStepsBase* value) {
  TutorialActionUtil::constructor(value);
  // The cast gives null for a step that is not a map step; the services below then stay as they
  // were, and utilities that need the step do nothing.
  _constructor = dynamic_cast<steps::TutorialMapSteps*>(value);
  if (!_constructor) return;
  // The step was bound with the run's services: the utility takes them from
  // it, whether or not an injector injects it.
  if (!_tutorialManager) _tutorialManager = _constructor->tutorialManager();
  // Each service is filled in only while it is still null, so a value that was set before this
  // call is kept.
  if (!_tutorialView) _tutorialView = _constructor->tutorialView();
  if (!_ed) _ed = _constructor->eventBus();
  if (!_injector) _injector = _constructor->injector();
  _inited = _tutorialView != nullptr;
}

// Turns a raw pointer into a shared one through the object's own weak reference. An object that no
// shared pointer manages has an empty reference, so the result is null, just as for a null
// argument.
std::shared_ptr<lumen::display::DisplayObject> TutorialMapActionUtil::owned(lumen::display::DisplayObject* object) {
  if (!object) return nullptr;
  return std::dynamic_pointer_cast<lumen::display::DisplayObject>(object->weak_from_this().lock());
}

windows::dialogManager::DialogManager* TutorialMapActionUtil::dialogManager() const {
  // A dialog step's own manager comes first; the application's is the fallback for other steps and
  // for a dialog step that has none.
  if (auto* step = dynamic_cast<steps::TutorialMapDialogSteps*>(_constructor))
    if (auto* manager = step->dialogManager()) return manager;
  auto* app = app::Repository::getInstance();
  return app ? app->dialogManager() : nullptr;
}

// The mapping is checked before the instance is requested, so an injector that has no menu mapped
// yields null. The caller gets a borrowed pointer and must not delete it.
ui::menu::MapMenuLumen* TutorialMapActionUtil::mapMenu() const {
  const auto type = inject::reflection::classOf<ui::menu::MapMenuLumen>();
  if (!_injector || !_injector->hasMapping(type)) return nullptr;
  return _injector->getInstance(type).as<ui::menu::MapMenuLumen>().get();
}

state::MapState* TutorialMapActionUtil::mapState() const {
  auto* states = _tutorialManager ? _tutorialManager->stateManager() : nullptr;
  if (!states) states = domain::M3Repository::getInstance()->stateManager();
  // Null also when the state registered under this name is of another type.
  return states ? dynamic_cast<state::MapState*>(states->getState("map_state").get()) : nullptr;
}

lumen::display::Stage* TutorialMapActionUtil::stage() const { return app::Repository::getInstance()->stage(); }

void TutorialMapActionUtil::playSound(const std::string& id) const {
  if (auto* sound = domain::M3Repository::getInstance()->soundManager()) sound->playSound(id);
}

// Without a container the action counts as still running.
bool TutorialMapActionUtil::actionEnded() const { return _constainer && _constainer->disposed(); }

std::shared_ptr<blockerData::ShowArrowData> TutorialMapActionUtil::arrow(
    const std::string& direction, int x, int y, std::shared_ptr<lumen::display::DisplayObject> target) {
  auto data = std::make_shared<domain::tutorial::TutorialActionArrowData>();
  data->direction = direction;
  data->scale = 0.6f;
  data->pX = x;
  data->pY = y;
  return std::make_shared<blockerData::ShowArrowData>(std::move(data), std::move(target));
}

// Measures the button in its own space, so the arrow and the hole follow it wherever it is placed.
// Bounds of (0, 0, 110, 80) put the arrow at (110, 40) and the hole at (55, 40) with radius 49, as
// 49.5 is cut to an int. The radius depends on the width alone, whatever the height.
void TutorialMapActionUtil::pointAtButton(lumen::display::DisplayObject* button) const {
  auto target = owned(button);
  if (!target || !_tutorialView) return;
  const auto b = target->getBounds(target.get());
  _tutorialView->showArrow({arrow("RIGHT", static_cast<int>(b.x + b.width), static_cast<int>(b.y + b.height * 0.5f),
                                  target)});
  _tutorialView->drawCircleBlocker(target, static_cast<int>(b.x + b.width * 0.5f),
                                   static_cast<int>(b.y + b.height * 0.5f), static_cast<int>(b.width * 0.45f));
}

void MapAnalyticsSendStartStepUtil::execute(const Callback&) {
  // An action that ended while its first utilities ran has nothing to report.
  if (!_constructor || !_actionsData || !_actionsData->analyticsKey || actionEnded()) return;
  // The step is told which action has started before the event is sent.
  _constructor->currentStartedData(_actionsData);
  _constructor->sendMapEvent(_actionsData->actionId, *_actionsData->analyticsKey);
}

StartBoosterAnimateUtil::StartBoosterAnimateUtil() = default;
StartBoosterAnimateUtil::~StartBoosterAnimateUtil() {
  // Covers a utility destroyed without dispose(), which would otherwise leave the tween running on
  // the icon.
  if (_tween) _tween->kill();
}

void StartBoosterAnimateUtil::execute(const Callback&) {
  auto* step = dynamic_cast<steps::TutorialStartBoosterSteps*>(_constructor);
  if (!step || !_actionsData || !_actionsData->booster) return;
  auto* tile = step->getDialogTarget(_actionsData);
  auto* boosterTile = dynamic_cast<ui::field::lumenImp::items::StartBoosterTile*>(tile);
  // Only the icon is scaled, not the whole tile; a target of another type has no icon to offer and
  // gets no pulse.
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
  // Dropping the tween keeps a second dispose() or the destructor from killing it again.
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
