/*
 * Registers the score controller for injection with the engine's controller named as its parent,
 * and answers both price queries with the header's constants, 250 each.
 */
#include "pollek/game/PollekScoreController.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::game {

INJECT_EXTERNAL_CLASS(PollekScoreController, "com.tramlo.pollek.game.PollekScoreController",
                      "com.tramlo.vantrel.game.ScoreController", nullptr)
    .ctor<>();

std::int32_t PollekScoreController::getScoreDestroyedIce() const { return SCORES_DESTROYED_ICE_POLLEK; }
std::int32_t PollekScoreController::getScoreColor() const { return SCORES_COLOR_POLLEK; }

}  // namespace pollek::game
