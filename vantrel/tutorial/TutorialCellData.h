#pragma once
#include <optional>
#include <string>

#include "foundation/Object.h"

namespace vantrel::domain::tutorial {
class TutorialReader;
}

namespace vantrel::tutorial {

// A board cell that a tutorial action shows, unlocks or points at.
class TutorialCellData : public foundation::Object {
 public:
  static constexpr const char* FIELD_X = "x";
  static constexpr const char* FIELD_Y = "y";
  static constexpr const char* FIELD_SHOVED = "shoved";
  static constexpr const char* FIELD_UNLOCKED = "unlocked";
  static constexpr const char* FIELD_HAND = "hand";

  TutorialCellData() = default;
  TutorialCellData(int x, int y) : x(x), y(y) {}

  void parse(domain::tutorial::TutorialReader& reader);

  int x = 0;
  int y = 0;
  // Cut out of the blocker: seen and touchable.
  bool shoved = false;
  // The stone here may move while the others are held.
  bool unlocked = false;
  std::optional<std::string> hand;
};

}  // namespace vantrel::tutorial
