/*
 * Registers the base swap-block checker for reflection under a fixed name; derived checkers give
 * that same text as their parent, so a change here has to be made there too.
 */
#include "vantrel/game/core/controllers/swapblock/activation/SwapblockBaseActivationChecker.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::swapblock::activation {

SwapblockBaseActivationChecker::SwapblockBaseActivationChecker() = default;
SwapblockBaseActivationChecker::~SwapblockBaseActivationChecker() = default;

INJECT_EXTERNAL_CLASS(SwapblockBaseActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.swapblock.activation.SwapblockBaseActivationChecker", nullptr,
             nullptr)
    .ctor<>();

}  // namespace vantrel::game::core::controllers::swapblock::activation
