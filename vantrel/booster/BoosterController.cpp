#include "vantrel/booster/BoosterController.h"

#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::booster {

BoosterController::BoosterController() = default;
BoosterController::~BoosterController() = default;

void BoosterController::useCancel() {
  if (!isHandler) return;
  Cc::logch("BoosterController", "[cancel] use booster");
  isHandler = false;
  ++cancels;
}

INJECT_EXTERNAL_CLASS(BoosterController, "com.tramlo.vantrel.booster.BoosterController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::booster
