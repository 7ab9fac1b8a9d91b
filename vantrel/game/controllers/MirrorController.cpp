#include "vantrel/game/controllers/MirrorController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

MirrorController::~MirrorController() = default;

INJECT_EXTERNAL_CLASS(MirrorController, "com.tramlo.vantrel.game.controllers.MirrorController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
