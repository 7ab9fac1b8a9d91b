#pragma once
#include <string>
#include <string_view>

namespace vantrel::game {

// Kinds of explosion. Only the instances the board model names so far; the
// exploder adds the rest with their flags. Static, compared by address.
class ExplosionEffect {
 public:
  static const ExplosionEffect* const NONE;
  static const ExplosionEffect* const ICE_CREAM_ROLL;
  static const ExplosionEffect* const ICE_CREAM_ROLL_BONUS;
  static const ExplosionEffect* const ICE_CREAM_SUPER;
  static const ExplosionEffect* const MARK;

  ExplosionEffect(const ExplosionEffect&) = delete;
  ExplosionEffect& operator=(const ExplosionEffect&) = delete;

  std::string_view name() const { return _name; }
  // "ExplosionEffect{" name "}".
  std::string toString() const;

 private:
  friend struct ExplosionEffectStorage;
  constexpr explicit ExplosionEffect(std::string_view name) : _name(name) {}

  std::string_view _name;
};

}  // namespace vantrel::game
