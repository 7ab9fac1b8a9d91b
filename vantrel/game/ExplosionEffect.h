#pragma once
#include <string>
#include <string_view>

namespace vantrel::game {

// Kind of one explosion node, with the flags the barrier rules, the swap
// search, the exploder and the view read. The 38 instances are static,
// compared by address and constant-initialised (readable from other files'
// static initialisers).
class ExplosionEffect {
 public:
  static const ExplosionEffect* const INVISIBLE;
  static const ExplosionEffect* const NONE;
  static const ExplosionEffect* const BARRIER;
  static const ExplosionEffect* const VERTICAL;
  static const ExplosionEffect* const HORIZONTAL;
  static const ExplosionEffect* const BOMB;
  static const ExplosionEffect* const BIG_BOMB;
  static const ExplosionEffect* const CROSS;
  static const ExplosionEffect* const CROSS_DIAGONAL;
  static const ExplosionEffect* const DIAGONAL;
  static const ExplosionEffect* const BIG_CROSS;
  static const ExplosionEffect* const SUPER;
  static const ExplosionEffect* const SUPER_SUPER;
  static const ExplosionEffect* const SUPER_LINE;
  static const ExplosionEffect* const SUPER_DIAGONAL;
  static const ExplosionEffect* const SUPER_SQUARE;
  static const ExplosionEffect* const SUPER_BOMB;
  static const ExplosionEffect* const ICE_CREAM_ROLL;
  static const ExplosionEffect* const ICE_CREAM_ROLL_BONUS;
  static const ExplosionEffect* const ICE_CREAM_SUPER;
  static const ExplosionEffect* const MARK;
  static const ExplosionEffect* const SQUARE;
  static const ExplosionEffect* const PAW;
  static const ExplosionEffect* const MILK;
  static const ExplosionEffect* const RUNE;
  static const ExplosionEffect* const CHEST;
  static const ExplosionEffect* const SWIPE;
  static const ExplosionEffect* const KEY;
  static const ExplosionEffect* const GLASS;
  static const ExplosionEffect* const BOSS_AI_BONUS;
  static const ExplosionEffect* const ENERGY;
  static const ExplosionEffect* const COMBINE_TWEEN;
  static const ExplosionEffect* const CLIMB_FLY;
  static const ExplosionEffect* const INKWELL;
  static const ExplosionEffect* const EXCALIBUR;
  static const ExplosionEffect* const SPAWN_STONE;
  static const ExplosionEffect* const LOLLIPOP;
  static const ExplosionEffect* const DESTROY_BONUSES;

  static constexpr int COUNT = 38;
  // The instances are built in constant initialisation, so always true.
  static const bool inited;

  // The instance at a creation index (0 is INVISIBLE); null outside 0 to 37.
  static const ExplosionEffect* at(int index);

  ExplosionEffect(const ExplosionEffect&) = delete;
  ExplosionEffect& operator=(const ExplosionEffect&) = delete;

  std::string_view name() const { return _name; }
  // "ExplosionEffect{" name "}".
  std::string toString() const;

  bool waitForExplosion = false;
  // Barrier groups A and C may be hit by children of explosions of this kind.
  bool aGroup = false;
  bool cGroup = false;
  bool rolled = false;
  bool centered = false;
  bool lockFall = false;
  // Seconds; only shown in debug text.
  float delay = 0;
  // The explode action leaves the cell under the stone alone.
  bool witoutCell = false;

  // Blank instance; only the built-in storage block makes these (public so
  // that every compiler accepts its constant initialisation).
  constexpr ExplosionEffect() = default;

 private:
  friend struct ExplosionEffectStorage;

  std::string_view _name;
};

}  // namespace vantrel::game
