/*
 * Filters explosions by their cause and passes the accepted ones to a tally, which finds the
 * platform through the cell of the exploding stone. Platforms have to be added first, because the
 * tally reads their cells at that moment. Answers then hold until clear.
 */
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

void ActivityActivationChecker::addPlatforms(Platform* platform) { _tally.add(platform); }

void ActivityActivationChecker::updateExplosion(Explosion* explosion) {
  // The tally is full once each added platform was hit, and also when none was added (0 >= 0).
  if (!explosion || _tally.full()) return;
  // Only the direct parent counts, so effects two steps away from a match are left out unless
  // their own parent qualifies. An expired parent locks to null, which is refused.
  const std::shared_ptr<Explosion> parent = explosion->parentExplosion.lock();
  if (availableExplosion(explosion) || availableExplosion(parent.get())) processExplosion(explosion);
}

void ActivityActivationChecker::processExplosion(Explosion* explosion) { _tally.hit(_field, explosion); }

bool ActivityActivationChecker::check(Platform* platform) { return _tally.check(platform); }

// The cells stay registered, so platforms need no adding again for the next round.
void ActivityActivationChecker::clear() { _tally.clear(); }

bool ActivityActivationChecker::isAnyActivated() const { return _tally.any(); }

INJECT_CLASS(ActivityActivationChecker,
             "com.tramlo.vantrel.game.core.controllers.platform.activation.ActivityActivationChecker",
             "com.tramlo.vantrel.game.core.controllers.platform.activation.BasePlatformActivationChecker",
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_field", &ActivityActivationChecker::_field);

}  // namespace vantrel::game::core::controllers::platform::activation
