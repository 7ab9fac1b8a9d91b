/*
 * Makes the motion move available by name in two places: the reflection registry and the engine's
 * own table of move classes. It overrides no behaviour here.
 */
#include "pollek/game/PollekMotionMove.h"

#include "inject/reflection/ClassBuilder.h"
#include "pollek/configurations/PollekGameConstants.h"
#include "vantrel/game/GameStone.h"

namespace pollek::game {

using vantrel::game::GameStone;
using vantrel::game::core::controllers::motion::MotionMove;

// Starts with no stone; the registered constructor and the factory below both pass one.
PollekMotionMove::PollekMotionMove() : LinedMotionMove(nullptr) {}
PollekMotionMove::PollekMotionMove(std::shared_ptr<GameStone> stone) : LinedMotionMove(std::move(stone)) {}
PollekMotionMove::~PollekMotionMove() = default;

INJECT_EXTERNAL_CLASS(PollekMotionMove, "com.tramlo.pollek.game.PollekMotionMove",
                      "com.tramlo.vantrel.game.core.controllers.motion.LinedMotionMove",
                      R"({"ctor":[{"optional":false,"type":"com.tramlo.vantrel.game.GameStone"}]})")
    .ctor<std::shared_ptr<GameStone>>();

namespace {
// Registration happens as this constant is initialised. The comma operator makes it true whatever
// the call returns, and MOVE_CLASS must stay equal to the name registered above.
[[maybe_unused]] const bool registered =
    (MotionMove::registerMoveClass(configurations::PollekGameConstants::MOVE_CLASS,
                                   [](std::shared_ptr<GameStone> stone) -> std::shared_ptr<MotionMove> {
                                     return std::make_shared<PollekMotionMove>(std::move(stone));
                                   }),
     true);
}  // namespace

}  // namespace pollek::game
