#include "vantrel/game/core/controllers/platform/PlatformTrigerStonesController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::platform {

PlatformTrigerStonesController::PlatformTrigerStonesController() = default;
PlatformTrigerStonesController::~PlatformTrigerStonesController() = default;

INJECT_EXTERNAL_CLASS(PlatformTrigerStonesController, "com.tramlo.vantrel.game.core.controllers.platform.PlatformTrigerStonesController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::core::controllers::platform
