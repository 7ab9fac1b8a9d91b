#pragma once

namespace vantrel::game {

// Fixed values of the match-3 engine. The move cycle carries its own timings;
// these stone-movement values are kept for the code that reads them by name.
class Constants {
 public:
  static constexpr double DURATION_STONE_MOVE = 0.3;
  static constexpr double DURATION_SUPER_MOVE = 0.3;
  static constexpr double DURATION_GHOST_SWIPE = 1.8;
  static constexpr double STONE_SPEED = 350;
  static constexpr double GRAVITY = 600;
  static constexpr double MAX_SPEED = 1000;
  static constexpr double DURATIONS_STONE_SCALE = 0.3;
  // Opened by the settings screens and the policy-change dialog. The maker's
  // address is not known to this build; empty means there is no page to open.
  static constexpr const char* PRIVACY_POLICY_URL = "";
};

}  // namespace vantrel::game
