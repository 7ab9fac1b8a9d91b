#pragma once
#include <optional>
#include <string>

#include "foundation/Object.h"

namespace vantrel::domain::tutorial {

class TutorialReader;

// The tutorial message of an action.
class TutorialActionDialogData : public foundation::Object {
 public:
  static inline const std::optional<std::string> NONE = std::nullopt;
  static constexpr const char* CLOSE_DIALOG = "closeDialog";

  // Read records start without a direction; records made in code point right.
  void parse(TutorialReader& reader);

  std::optional<std::string> buttonCallback;
  bool drawBlocker = false;
  bool show = false;
  bool cellPivot = false;
  bool portrait = false;
  bool landscape = false;
  float cellX = 0, cellY = 0;
  float cellLX = 0, cellLY = 0;
  float cellPX = 0, cellPY = 0;
  int moves = 1;
  std::optional<std::string> direction = std::string("RIGHT");
  bool flip = false;
  int scale = 100;
  int scaleL = 0;
  int scaleP = 0;
  int iconId = 0;
  // Below 1: the message never closes by itself.
  int timeoutMs = 0;
};

}  // namespace vantrel::domain::tutorial
