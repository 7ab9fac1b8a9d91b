#include "vantrel/game/ExplosionEffect.h"

namespace vantrel::game {

// Constant-initialised, so the instances are readable from any static
// initialiser.
struct ExplosionEffectStorage {
  static constexpr ExplosionEffect NONE{"NONE"};
  static constexpr ExplosionEffect ICE_CREAM_ROLL{"ICE_CREAM_ROLL"};
  static constexpr ExplosionEffect ICE_CREAM_ROLL_BONUS{"ICE_CREAM_ROLL_BONUS"};
  static constexpr ExplosionEffect ICE_CREAM_SUPER{"ICE_CREAM_SUPER"};
  static constexpr ExplosionEffect MARK{"MARK"};
};

const ExplosionEffect* const ExplosionEffect::NONE = &ExplosionEffectStorage::NONE;
const ExplosionEffect* const ExplosionEffect::ICE_CREAM_ROLL = &ExplosionEffectStorage::ICE_CREAM_ROLL;
const ExplosionEffect* const ExplosionEffect::ICE_CREAM_ROLL_BONUS = &ExplosionEffectStorage::ICE_CREAM_ROLL_BONUS;
const ExplosionEffect* const ExplosionEffect::ICE_CREAM_SUPER = &ExplosionEffectStorage::ICE_CREAM_SUPER;
const ExplosionEffect* const ExplosionEffect::MARK = &ExplosionEffectStorage::MARK;

std::string ExplosionEffect::toString() const { return "ExplosionEffect{" + std::string(_name) + "}"; }

}  // namespace vantrel::game
