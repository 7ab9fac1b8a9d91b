#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/core/controllers/platform/activation/ActivationTally.h"
#include "vantrel/game/core/controllers/platform/activation/BasePlatformActivationChecker.h"

namespace vantrel::game {
class GameCell;
class GameField;
}  // namespace vantrel::game

namespace vantrel::game::core::controllers::platform::activation {

// Moves a platform once when an explosion the player caused (a match, a
// super stone or a booster) hits one of its cells.
class ActivityActivationChecker : public BasePlatformActivationChecker {
 public:
  ActivityActivationChecker();
  ~ActivityActivationChecker() override;

  // True for a player's match, a super explosion or a booster's explosion.
  static bool availableExplosion(const Explosion* explosion);

  void addPlatforms(Platform* platform) override;
  void updateExplosion(Explosion* explosion) override;
  bool check(Platform* platform) override;
  void clear() override;
  bool isAnyActivated() const override;
  virtual void processExplosion(Explosion* explosion);

 protected:
  INJECT_DECLARE();

  GameField* _field = nullptr;
  ActivityTally<Platform> _tally;
};

}  // namespace vantrel::game::core::controllers::platform::activation
