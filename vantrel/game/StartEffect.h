#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::game {

// How a child explosion starts (a square's flight, a colour bomb's or a
// booster's children), and whether falling waits for it. Static instances,
// compared by address, constant-initialised.
class StartEffect {
 public:
  static const StartEffect* const CROSS_CHILD;
  static const StartEffect* const SUPER_CHILD;
  static const StartEffect* const SQUARE_BONUS_CHILD;
  static const StartEffect* const SQUARE_SQUARE_CHILD;
  static const StartEffect* const SQUARE_CHILD;
  static const StartEffect* const PAW_CHILD;
  static const StartEffect* const HORN_CHILD;
  static const StartEffect* const KEY_CHILD;
  static const StartEffect* const ENERGY_CHILD;
  static const StartEffect* const EXCALIBUR;
  static const StartEffect* const LOLLIPOP;
  static const StartEffect* const LOLLIPOP_SUPER;
  static const StartEffect* const LOLLIPOP_ICE_CREAM;
  static const StartEffect* const SQUARE_START_BOOSTER;
  static const StartEffect* const SPAWN_START_BOOSTER;
  static const StartEffect* const WAND;

  static constexpr int COUNT = 16;
  // The instances are built in constant initialisation, so always true.
  static const bool inited;

  // The instance at a creation index (0 is CROSS_CHILD); null outside.
  static const StartEffect* at(int index);
  // Nothing to set up: the instances carry their flags already.
  static bool initEffectsParams() { return true; }

  // A further start effect outside the static set; unset lockFall is false.
  explicit StartEffect(std::string name, std::optional<bool> lockFall = std::nullopt);
  StartEffect(const StartEffect&) = delete;
  StartEffect& operator=(const StartEffect&) = delete;
  virtual ~StartEffect() = default;

  std::string_view name() const { return _name; }
  // "StartEffect{" name "}".
  virtual std::string toString() const;

  bool lockFall = false;
  bool centered = false;

  // Blank instance; only the built-in storage block makes these (public so
  // that every compiler accepts its constant initialisation).
  constexpr StartEffect() = default;

 private:
  friend struct StartEffectStorage;

  std::string_view _name;
  // Backs _name for instances made at run time; a pointer keeps the static
  // instances constant-initialised.
  std::unique_ptr<const std::string> _ownName;
};

}  // namespace vantrel::game
