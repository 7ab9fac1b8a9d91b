/*
 * Looks up the booster controller through the injector and tells it to cancel, doing nothing when
 * there is no injector, mapping or instance.
 */
#include "vantrel/game/timeline/actions/CancelBoostersAction.h"

#include "inject/Injector.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

CancelBoostersAction::CancelBoostersAction() = default;
CancelBoostersAction::~CancelBoostersAction() = default;

void CancelBoostersAction::execute() {
  // A board without its screen has no booster controller.
  inject::Injector* injector = factory ? factory->injector : nullptr;
  // The mapping is checked first, so an instance is not asked for on a board that never registered
  // one.
  if (!injector || !injector->hasMapping(inject::reflection::classOf<booster::BoosterController>())) return;
  if (auto boosters = injector->getInstance<booster::BoosterController>()) boosters->useCancel();
}

}  // namespace vantrel::game::timeline::actions
