/*
 * Decides from the level's move counters whether a conveyor is due, and keeps no state for each
 * belt in the object itself. The mark of the last move lives in the level counter, under a name
 * built from PERIOD and the conveyor's key. check compares the moves elapsed with the belt's
 * period, and moved has to follow each move of the belt to set the new mark.
 */
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorPeriodicalActivationChecker.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/platform/activation/PeriodRules.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"

namespace vantrel::game::core::controllers::conveyor::activation {

ConveyorPeriodicalActivationChecker::ConveyorPeriodicalActivationChecker() = default;
ConveyorPeriodicalActivationChecker::~ConveyorPeriodicalActivationChecker() = default;

void ConveyorPeriodicalActivationChecker::add(Conveyor* conveyor) {
  if (conveyor) platform::activation::PeriodRules::internNames({PERIOD}, conveyor->key);
}

bool ConveyorPeriodicalActivationChecker::check(Conveyor* conveyor) {
  if (!conveyor || !_counter || !conveyor->data()) return false;
  // The bound is inclusive: with a period of 3, two elapsed moves are not enough and three are.
  return platform::activation::PeriodRules::elapsed(*_counter, PERIOD, conveyor->key) >= conveyor->data()->period;
}

void ConveyorPeriodicalActivationChecker::moved(Conveyor* conveyor) {
  if (!conveyor || !_counter) return;
  // Stores the running total, not zero: after 7 and 5 moves the mark becomes 12.
  _counter->setCounterValue(platform::activation::PeriodRules::counterName(PERIOD, conveyor->key),
                            _counter->getValue(LevelCounter::MOVE_COUNT) + _counter->getValue(LevelCounter::AI_MOVE_COUNT));
}

INJECT_CLASS(ConveyorPeriodicalActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.conveyor.activation.ConveyorPeriodicalActivationChecker",
             "com.tramlo.vantrel.game.core.controllers.conveyor.activation.ConveyorBaseActivationChecker",
             R"({"vars":[{"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"}]})")
    .ctor<>()
    .field("_counter", &ConveyorPeriodicalActivationChecker::_counter);

}  // namespace vantrel::game::core::controllers::conveyor::activation
