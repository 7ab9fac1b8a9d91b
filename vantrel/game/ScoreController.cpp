#include "vantrel/game/ScoreController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game {

ScoreController::~ScoreController() = default;

INJECT_EXTERNAL_CLASS(ScoreController, "com.tramlo.vantrel.game.ScoreController", nullptr, nullptr);

}  // namespace vantrel::game
