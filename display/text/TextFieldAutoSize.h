#pragma once

namespace lumen::text {

// How a text field grows to fit its text.
class TextFieldAutoSize {
 public:
  static constexpr const char* NONE = "none";
  static constexpr const char* HORIZONTAL = "horizontal";
  static constexpr const char* VERTICAL = "vertical";
  static constexpr const char* BOTH_DIRECTIONS = "bothDirections";
};

}  // namespace lumen::text
