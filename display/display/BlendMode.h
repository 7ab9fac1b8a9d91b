#pragma once
#include <string>
#include <utility>

namespace lumen::display {

// Blend-mode names and their (source, destination) factors in the engine's
// codes: 0 zero, 1 one, 2 dst colour, 5 src alpha, 7 dst alpha,
// 8 one minus dst alpha, 10 one minus src alpha.
class BlendMode {
 public:
  BlendMode();  // constants only: throws

  static constexpr const char* AUTO = "auto";
  static constexpr const char* NONE = "none";
  static constexpr const char* NORMAL = "normal";
  static constexpr const char* ADD = "add";
  static constexpr const char* MULTIPLY = "multiply";
  static constexpr const char* SCREEN = "screen";
  static constexpr const char* ERASE = "erase";
  static constexpr const char* MASK = "mask";
  static constexpr const char* BELOW = "below";

  // Throws ArgumentError "Invalid blend mode <name>" for a name without factors ("auto" too).
  static std::pair<int, int> getBlendFactors(const std::string& mode, bool premultipliedAlpha = true);
};

}  // namespace lumen::display
