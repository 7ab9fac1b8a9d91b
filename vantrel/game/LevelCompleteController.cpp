#include "vantrel/game/LevelCompleteController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game {

LevelCompleteController::~LevelCompleteController() = default;

INJECT_EXTERNAL_CLASS(LevelCompleteController, "com.tramlo.vantrel.game.LevelCompleteController", nullptr, nullptr);

}  // namespace vantrel::game
