#pragma once
#include <memory>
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

  // The starting help item of that id; NONE for an id the catalogue lacks.
  static const HelpObject* getStartingHelpObjectById(int id);
  // Adds an item to the starting help catalogue (a later one of the same id
  // replaces it); none empties the catalogue.
  static void addStartingHelpObject(std::shared_ptr<const HelpObject> item);
  static void clearStartingHelpObjects();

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
