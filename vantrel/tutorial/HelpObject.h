#pragma once
#include <optional>
#include <string>

namespace vantrel::tutorial {

// An entry of the catalogue of help screens, named by id in level data.
// Only the no-help entry exists so far; the tutorial adds the rest.
class HelpObject {
 public:
  static constexpr int SIZE_3 = 3;
  static constexpr int SIZE_5 = 5;

  static const HelpObject* const NONE;

  HelpObject(int id, int fieldSize, std::string label, std::string gfxAnimation,
             std::optional<std::string> commonAnimation = std::nullopt);
  HelpObject(const HelpObject&) = delete;
  HelpObject& operator=(const HelpObject&) = delete;

  const int id;
  const int fieldSize;
  const std::string label;
  const std::string gfxAnimation;
  const std::string gfxAramature;
  const std::optional<std::string> commonAnimation;
  const std::optional<std::string> commonArmature;
};

}  // namespace vantrel::tutorial
