#pragma once
#include <string>

namespace foundation::display {

// The three display states, told apart by identity only.
class StageDisplayState {
 public:
  static const StageDisplayState* const FULL_SCREEN;
  static const StageDisplayState* const FULL_SCREEN_INTERACTIVE;
  static const StageDisplayState* const NORMAL;

  // The text is not kept.
  explicit StageDisplayState(const std::string& text);
  StageDisplayState(const StageDisplayState&) = delete;
  StageDisplayState& operator=(const StageDisplayState&) = delete;

  // The same for every instance: the type's qualified name.
  std::string toString() const { return "foundation.display.StageDisplayState"; }
};

}  // namespace foundation::display
