#include "vantrel/game/LevelCompleteController.h"

#include <utility>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::game {

LevelCompleteController::LevelCompleteController() = default;
LevelCompleteController::LevelCompleteController(GoalList requirements, GameField* field)
    : _requirements(std::move(requirements)), _field(field) {}
LevelCompleteController::~LevelCompleteController() = default;

INJECT_EXTERNAL_CLASS(LevelCompleteController, "com.tramlo.vantrel.game.LevelCompleteController", nullptr, nullptr);

}  // namespace vantrel::game
