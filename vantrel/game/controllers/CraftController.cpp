#include "vantrel/game/controllers/CraftController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

CraftController::CraftController() = default;
CraftController::~CraftController() = default;

INJECT_EXTERNAL_CLASS(CraftController, "com.tramlo.vantrel.game.controllers.CraftController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
