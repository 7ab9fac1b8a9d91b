/*
 * Gives two score values as fixed constants and registers the class with the injector under its
 * string name, with a no-argument constructor.
 */
#include "vantrel/game/BorlanScoreController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game {

BorlanScoreController::BorlanScoreController() = default;
BorlanScoreController::~BorlanScoreController() = default;

// The poster is ignored, so each one scores 1000.
std::int32_t BorlanScoreController::getScorePoster(const data::Poster& /*poster*/) const { return SCORES_POSTER_BORLAN; }

std::int32_t BorlanScoreController::getEndGameStepBonus() const { return END_GAME_STEP_BONUS_BORLAN; }

INJECT_EXTERNAL_CLASS(BorlanScoreController, "com.tramlo.vantrel.game.BorlanScoreController",
                      "com.tramlo.vantrel.game.ScoreController", nullptr)
    .ctor<>();

}  // namespace vantrel::game
