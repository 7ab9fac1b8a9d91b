#pragma once

namespace lumen::display {

// The states a Button shows.
class ButtonState {
 public:
  static constexpr const char* UP = "up";
  static constexpr const char* DOWN = "down";
  static constexpr const char* OVER = "over";
  static constexpr const char* DISABLED = "disabled";
};

}  // namespace lumen::display
