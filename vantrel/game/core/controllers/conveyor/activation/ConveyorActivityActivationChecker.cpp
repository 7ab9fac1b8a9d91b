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

void ConveyorActivityActivationChecker::add(Conveyor* conveyor) {
  if (!conveyor) return;
  for (GameCell* cell : conveyor->union_())
    if (cell) _cells[cell] = conveyor;
  ++_conveyorCount;
}

void ConveyorActivityActivationChecker::updateExplosion(Explosion* explosion) {
  if (!explosion || _activatedCount >= _conveyorCount) return;
  const std::shared_ptr<Explosion> parent = explosion->parentExplosion.lock();
  using platform::activation::ActivityActivationChecker;
  if (ActivityActivationChecker::availableExplosion(explosion) ||
      ActivityActivationChecker::availableExplosion(parent.get())) processExplosion(explosion);
}

void ConveyorActivityActivationChecker::processExplosion(Explosion* explosion) {
  if (!_field || !explosion || !explosion->stone()) return;
  GameCell* cell = _field->getCell(explosion->stone()->posX(), explosion->stone()->posY());
  if (!cell) return;
  auto found = _cells.find(cell);
  if (found == _cells.end()) return;
  bool& activated = _conveyorsActivated[found->second];
  if (activated) return;
  activated = true;
  ++_activatedCount;
}

bool ConveyorActivityActivationChecker::check(Conveyor* conveyor) {
  auto found = _conveyorsActivated.find(conveyor);
  return found != _conveyorsActivated.end() && found->second;
}

void ConveyorActivityActivationChecker::clear() {
  _conveyorsActivated.clear();
  _activatedCount = 0;
}

bool ConveyorActivityActivationChecker::isAnyActivated() const { return _activatedCount > 0; }

INJECT_CLASS(ConveyorActivityActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.conveyor.activation.ConveyorActivityActivationChecker",
             "com.tramlo.vantrel.game.core.controllers.conveyor.activation.ConveyorBaseActivationChecker",
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_field", &ConveyorActivityActivationChecker::_field);

}  // namespace vantrel::game::core::controllers::conveyor::activation
