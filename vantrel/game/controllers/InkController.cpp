#include "vantrel/game/controllers/InkController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

InkController::~InkController() = default;

INJECT_EXTERNAL_CLASS(InkController, "com.tramlo.vantrel.game.controllers.InkController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
