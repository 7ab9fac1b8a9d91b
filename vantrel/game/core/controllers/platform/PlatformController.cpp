#include "vantrel/game/core/controllers/platform/PlatformController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::platform {

PlatformController::PlatformController() = default;
PlatformController::~PlatformController() = default;

INJECT_EXTERNAL_CLASS(PlatformController, "com.tramlo.vantrel.game.core.controllers.platform.PlatformController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::core::controllers::platform
