#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
class LevelCounter;
class StoneEffect;
}
namespace vantrel::game::requirements {
class BossSettings;
class LevelRequirement;
}

namespace vantrel::game::core::controllers::bossFight {

// The computer opponent, as the board sets it up.
class BossAIController : public foundation::Object {
 public:
  ~BossAIController() override;

  // With an opponent on the level, updates its damage from the counters.
  virtual void update() {}
  // True on levels with a computer opponent.
  virtual bool isBossLevel() const { return false; }
  // The player has moved.
  virtual void userMarchAction() {}
  // The opponent's own counters; null without an opponent.
  virtual std::shared_ptr<LevelCounter> bossCounter() const { return nullptr; }
  // The goal belongs to the opponent's / the player's goal list.
  virtual bool isBossCounter(const requirements::LevelRequirement& /*goal*/) const { return false; }
  virtual bool isUserCounter(const requirements::LevelRequirement& /*goal*/) const { return false; }
  // The motion effects of the side whose turn it is; null off opponent levels.
  virtual const std::unordered_map<const StoneEffect*, bool>* currentMotionEffects() const { return nullptr; }
  // An explosion on the board counts against the side whose turn it is.
  virtual void bossDamage(Explosion* /*explosion*/) {}
  // The opponent's boss settings (speedUp, its goals); null without an opponent.
  virtual requirements::BossSettings* bossSettings() const { return nullptr; }
  // Seconds the turn banner shows: 1.5, or 0.3 when sped up.
  virtual float getTurnTime() const;
  // The player's goals on a computer-opponent level.
  virtual const std::vector<std::shared_ptr<requirements::LevelRequirement>>& userReq() const;
  // Gives the turn back to the player: the turn banner and the unlock of "BOSS_AI".
  virtual void returnToUserControl() {}
};

}  // namespace vantrel::game::core::controllers::bossFight
