#include "vantrel/game/controllers/CombinationsCleanController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

CombinationsCleanController::CombinationsCleanController() = default;
CombinationsCleanController::~CombinationsCleanController() = default;

INJECT_EXTERNAL_CLASS(CombinationsCleanController, "com.tramlo.vantrel.game.controllers.CombinationsCleanController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
