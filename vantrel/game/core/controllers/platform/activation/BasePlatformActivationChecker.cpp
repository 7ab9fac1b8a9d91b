/*
 * Registers the base checker with the injector under the name that derived checkers give as their
 * parent; used by itself, it answers false for any platform.
 */
#include "vantrel/game/core/controllers/platform/activation/BasePlatformActivationChecker.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::platform::activation {

BasePlatformActivationChecker::BasePlatformActivationChecker() = default;
BasePlatformActivationChecker::~BasePlatformActivationChecker() = default;

INJECT_EXTERNAL_CLASS(BasePlatformActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.platform.activation.BasePlatformActivationChecker", nullptr,
             nullptr)
    .ctor<>();

}  // namespace vantrel::game::core::controllers::platform::activation
