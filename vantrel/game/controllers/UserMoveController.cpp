#include "vantrel/game/controllers/UserMoveController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::controllers {

UserMoveController::UserMoveController() = default;
UserMoveController::~UserMoveController() = default;

INJECT_EXTERNAL_CLASS(UserMoveController, "com.tramlo.vantrel.game.controllers.UserMoveController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::controllers
