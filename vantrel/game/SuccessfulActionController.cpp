#include "vantrel/game/SuccessfulActionController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game {

SuccessfulActionController::~SuccessfulActionController() = default;

INJECT_EXTERNAL_CLASS(SuccessfulActionController, "com.tramlo.vantrel.game.SuccessfulActionController", nullptr,
                      nullptr).ctor<>();

}  // namespace vantrel::game
