/*
 * Gives a stone's motion move its own step delays, finish and line types. The constructor replaces
 * the base's delay table, updateLine marks straight runs among the planned swaps, and inFinish
 * hides the stone, adds the finish view and then asks for the next move action. During static
 * initialisation the class also registers a maker under its name with MotionMove.
 */
#include "vantrel/game/core/controllers/motion/LinedMotionMove.h"

#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/MotionFinishViewAction.h"

namespace vantrel::game::core::controllers::motion {

using stonesComponents::MotionSwap;

namespace {
// Made before main, as the base class's table.
const std::map<std::string, float> LINED_DELAYS_BY_TYPE = {{MotionSwap::MOVED, 0.06f},
                                                           {MotionSwap::MOVED_FAST, 0.06f}};
}  // namespace

// The table has static storage, so the pointer kept in the move does not depend on any object's
// lifetime.
LinedMotionMove::LinedMotionMove(std::shared_ptr<GameStone> stone) : MotionMove(std::move(stone)) {
  // The base constructor could only take its own table.
  _delaysByType = &LINED_DELAYS_BY_TYPE;
}

LinedMotionMove::~LinedMotionMove() = default;

std::map<std::string, float> LinedMotionMove::getDelaysByType() const { return LINED_DELAYS_BY_TYPE; }

void LinedMotionMove::inFinish() {
  setVisibleStone(_motionStone, false, 0);
  gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::MotionFinishViewAction>(_swap, _motionStone, true),
                          0);
  addNextMoveAction(2.23f);
}

// Right, right, right, up, up becomes start, line, end for the first three. The index then jumps
// from 0 to 4, past the first up, so the second up stands alone and neither is joined.
void LinedMotionMove::updateLine() {
  std::vector<SwapPtr>& steps = *_motionSwaps;
  std::size_t i = 0;
  while (i < steps.size()) {
    if (steps[i]->getMotionType() != MotionSwap::MOVED) {
      ++i;
      continue;
    }
    // Directions are compared by pointer, so a run needs the very same Direction object at each
    // step.
    const Direction* direction = getDirection(*steps[i], false);
    std::size_t length = 1;
    while (i + length < steps.size() && steps[i + length]->getMotionType() == MotionSwap::MOVED &&
           getDirection(*steps[i + length], false) == direction)
      ++length;
    if (length < 2) {
      ++i;
      continue;
    }
    steps[i]->typeLine = TYPE_START;
    // A run of two has no middle: this loop does not execute and the end follows the start.
    for (std::size_t j = i + 1; j + 1 < i + length; ++j) steps[j]->typeLine = TYPE_LINE;
    steps[i + length - 1]->typeLine = TYPE_END;
    // The step right after a run never starts one.
    i += length + 1;
  }
}

INJECT_CLASS(LinedMotionMove, "com.tramlo.vantrel.game.core.controllers.motion.LinedMotionMove",
             "com.tramlo.vantrel.game.core.controllers.motion.MotionMove",
             R"({"ctor":[{"optional":false,"type":"com.tramlo.vantrel.game.GameStone"}]})")
    .ctor<std::shared_ptr<GameStone>>();

namespace {
// The comma expression runs the registration and then yields true, which gives the constant its
// value.
[[maybe_unused]] const bool registered =
    (MotionMove::registerMoveClass("com.tramlo.vantrel.game.core.controllers.motion.LinedMotionMove",
                                   [](std::shared_ptr<GameStone> stone) -> std::shared_ptr<MotionMove> {
                                     return foundation::memory::makeRecycled<LinedMotionMove>(std::move(stone));
                                   }),
     true);
}  // namespace

}  // namespace vantrel::game::core::controllers::motion
