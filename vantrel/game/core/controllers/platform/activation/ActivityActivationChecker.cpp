#include "vantrel/game/core/controllers/platform/activation/ActivityActivationChecker.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/platform/Platform.h"

namespace vantrel::game::core::controllers::platform::activation {

ActivityActivationChecker::ActivityActivationChecker() = default;
ActivityActivationChecker::~ActivityActivationChecker() = default;

bool ActivityActivationChecker::availableExplosion(const Explosion* explosion) {
  return explosion && (explosion->userMarch() || explosion->isSuper() || explosion->fromBooster);
}

void ActivityActivationChecker::addPlatforms(Platform* platform) {
  if (!platform) return;
  for (GameCell* cell : platform->union_())
    if (cell) _cells[cell] = platform;
  ++_platformsCount;
}

void ActivityActivationChecker::updateExplosion(Explosion* explosion) {
  if (!explosion || _activatedCount >= _platformsCount) return;
  const std::shared_ptr<Explosion> parent = explosion->parentExplosion.lock();
  if (availableExplosion(explosion) || availableExplosion(parent.get())) processExplosion(explosion);
}

void ActivityActivationChecker::processExplosion(Explosion* explosion) {
  if (!_field || !explosion || !explosion->stone()) return;
  GameCell* cell = _field->getCell(explosion->stone()->posX(), explosion->stone()->posY());
  if (!cell) return;
  auto found = _cells.find(cell);
  if (found == _cells.end()) return;
  bool& activated = _platformsActivated[found->second];
  if (activated) return;
  activated = true;
  ++_activatedCount;
}

bool ActivityActivationChecker::check(Platform* platform) {
  auto found = _platformsActivated.find(platform);
  return found != _platformsActivated.end() && found->second;
}

void ActivityActivationChecker::clear() {
  _platformsActivated.clear();
  _activatedCount = 0;
}

bool ActivityActivationChecker::isAnyActivated() const { return _activatedCount > 0; }

INJECT_CLASS(ActivityActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.platform.activation.ActivityActivationChecker",
             "com.tramlo.vantrel.game.core.controllers.platform.activation.BasePlatformActivationChecker",
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_field", &ActivityActivationChecker::_field);

}  // namespace vantrel::game::core::controllers::platform::activation
