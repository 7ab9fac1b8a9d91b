#include "vantrel/game/controllers/GlassController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

GlassController::GlassController() = default;
GlassController::~GlassController() = default;

INJECT_EXTERNAL_CLASS(GlassController, "com.tramlo.vantrel.game.controllers.GlassController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
