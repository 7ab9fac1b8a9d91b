#pragma once

namespace vantrel::game::timeline::actions::view {

// The named locks of board input: input is locked while any is held.
// Locking with no key or with FORCE_ALL holds DEFAULT; unlocking FORCE_ALL
// lets every key go.
struct InputLockKeys {
  static constexpr const char* DEFAULT = "DEFAULT";
  static constexpr const char* FORCE_ALL = "FORCE_ALL";
  static constexpr const char* BOOSTER = "BOOSTER";
  static constexpr const char* BOSS_AI = "BOSS_AI";
  static constexpr const char* CAMERA = "CAMERA";
  static constexpr const char* CONVEYOR = "CONVEYOR";
  static constexpr const char* PLATFORM = "PLATFORM";
  static constexpr const char* SHUFFLE = "SHUFFLE";
  static constexpr const char* SPAWN_INK = "SPAWN_INK";
  static constexpr const char* SWAP = "SWAP";
  static constexpr const char* SWAPLOCK = "SWAPLOCK";
  static constexpr const char* SWIPE = "SWIPE";
};

}  // namespace vantrel::game::timeline::actions::view
