/*
 * Lets a swap block travel once both sides together have made enough moves since it last went.
 * check picks the direction and its period, the controller then advances the block, and moved
 * restarts the wait, in that order. The direction passes from check to moved through the block,
 * and the counts sit in the level counter under the block's key, so the checker itself keeps no
 * state per block.
 */
#include "vantrel/game/core/controllers/swapblock/activation/SwapblockPeriodicalActivationChecker.h"

#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/platform/activation/PeriodRules.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"

namespace vantrel::game::core::controllers::swapblock::activation {

using platform::activation::PeriodRules;

SwapblockPeriodicalActivationChecker::SwapblockPeriodicalActivationChecker() = default;
SwapblockPeriodicalActivationChecker::~SwapblockPeriodicalActivationChecker() = default;

// Keeps no pointer to the block; it just reports a path too short to turn on.
void SwapblockPeriodicalActivationChecker::add(Swapblock* swapblock) {
  if (!swapblock || !swapblock->getData()) return;
  if (swapblock->getData()->typeMove == platform::activation::TypeMove::FORWARD_BACKWARD && swapblock->getPathCells().size() < 2)
    Cc::logch("Swapblock", "[ERROR] " + std::string("swapblock ") + swapblock->key +
                          " goes back and forth on a path of one position; it never moves backward");
}

// Static, so the controller can call it for blocks that are never handed to a checker.
void SwapblockPeriodicalActivationChecker::internNames(const Swapblock& swapblock) {
  PeriodRules::internNames({PERIOD, MOVED, MOVED_BACK}, swapblock.key);
}

// With period 4 and the counter set at 9, a total of 12 is too early and 13 is due. An empty list
// gives period 0 and so no wait.
bool SwapblockPeriodicalActivationChecker::check(Swapblock* swapblock) {
  if (!swapblock || !_counter || !swapblock->getData()) return false;
  const auto& data = *swapblock->getData();
  const bool backward = isBackward(swapblock);
  // Set before the block advances, so it describes the step about to be taken.
  swapblock->backward = backward;
  const int period = backward ? getPeriod(swapblock, MOVED_BACK, data.backwardPeriod)
                              : getPeriod(swapblock, MOVED, data.period);
  return PeriodRules::elapsed(*_counter, PERIOD, swapblock->key) >= period;
}

void SwapblockPeriodicalActivationChecker::moved(Swapblock* swapblock) {
  if (!swapblock || !_counter) return;
  // The name is a view into a buffer that the next counterName call reuses, so it is passed on at
  // once and not kept for the second write.
  _counter->setCounterValue(PeriodRules::counterName(PERIOD, swapblock->key),
                            _counter->getValue(LevelCounter::MOVE_COUNT) + _counter->getValue(LevelCounter::AI_MOVE_COUNT));
  // The stored direction is read because the moved count has already advanced. On 3 cells a step
  // from 1 to 2 was forward, yet asking isBackward now would judge the step from 2 to 3, which
  // turns back.
  _counter->addCounterValue(PeriodRules::counterName(swapblock->backward ? MOVED_BACK : MOVED, swapblock->key), 1);
}

bool SwapblockPeriodicalActivationChecker::isBackward(Swapblock* swapblock) {
  const auto& data = *swapblock->getData();
  // The moved count is a running total that can exceed the path length, unlike an index into the
  // path cells.
  return PeriodRules::isBackward(data.typeMove, !data.backwardPeriod.empty(), swapblock->getMovedCount(),
                                 static_cast<int>(swapblock->getPathCells().size()));
}

int SwapblockPeriodicalActivationChecker::getPeriod(Swapblock* swapblock, std::string_view counterName,
                                                    const std::vector<int>& periods) {
  // Dereferences _counter, which check has tested before calling.
  return PeriodRules::getPeriod(*_counter, counterName, swapblock->key, periods);
}

// Until injection fills _counter, check answers false and moved does nothing.
INJECT_CLASS(SwapblockPeriodicalActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.swapblock.activation.SwapblockPeriodicalActivationChecker",
             "com.tramlo.vantrel.game.core.controllers.swapblock.activation.SwapblockBaseActivationChecker",
             R"({"vars":[{"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"}]})")
    .ctor<>()
    .field("_counter", &SwapblockPeriodicalActivationChecker::_counter);

}  // namespace vantrel::game::core::controllers::swapblock::activation
