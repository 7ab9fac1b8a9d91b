/*
 * Filters explosions and feeds those that count into a tally, which then answers whether a
 * conveyor may move. Conveyors enter through add, an explosion passes updateExplosion and then
 * processExplosion, and check, isAnyActivated and clear all work on that one tally.
 */
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorActivityActivationChecker.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/platform/activation/ActivityActivationChecker.h"

namespace vantrel::game::core::controllers::conveyor::activation {

ConveyorActivityActivationChecker::ConveyorActivityActivationChecker() = default;
ConveyorActivityActivationChecker::~ConveyorActivityActivationChecker() = default;

void ConveyorActivityActivationChecker::add(Conveyor* conveyor) { _tally.add(conveyor); }

void ConveyorActivityActivationChecker::updateExplosion(Explosion* explosion) {
  // Once the tally reports full, later explosions are dropped before their parent is looked up.
  if (!explosion || _tally.full()) return;
  // The parent is held weakly, so it may be gone; locking it keeps it alive through the test
  // below.
  const std::shared_ptr<Explosion> parent = explosion->parentExplosion.lock();
  using platform::activation::ActivityActivationChecker;
  // An explosion that does not qualify by itself still counts when its direct parent does.
  if (ActivityActivationChecker::availableExplosion(explosion) ||
      ActivityActivationChecker::availableExplosion(parent.get()))
    processExplosion(explosion);
}

void ConveyorActivityActivationChecker::processExplosion(Explosion* explosion) { _tally.hit(_field, explosion); }

bool ConveyorActivityActivationChecker::check(Conveyor* conveyor) { return _tally.check(conveyor); }

void ConveyorActivityActivationChecker::clear() { _tally.clear(); }

bool ConveyorActivityActivationChecker::isAnyActivated() const { return _tally.any(); }

INJECT_CLASS(ConveyorActivityActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.conveyor.activation.ConveyorActivityActivationChecker",
             "com.tramlo.vantrel.game.core.controllers.conveyor.activation.ConveyorBaseActivationChecker",
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_field", &ConveyorActivityActivationChecker::_field);

}  // namespace vantrel::game::core::controllers::conveyor::activation
