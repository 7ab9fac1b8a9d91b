#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::core::controllers::swapblock {

SwapblockController::SwapblockController() = default;
SwapblockController::~SwapblockController() = default;

INJECT_EXTERNAL_CLASS(SwapblockController, "com.tramlo.vantrel.game.core.controllers.swapblock.SwapblockController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::core::controllers::swapblock
