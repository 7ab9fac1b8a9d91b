#pragma once
#include <optional>
#include <string>

#include "foundation/Object.h"

namespace vantrel::domain::tutorial {

class TutorialReader;

// The arrow of an action. Its scale is for code to set; the configuration never does.
class TutorialActionArrowData : public foundation::Object {
 public:
  void parse(TutorialReader& reader);

  std::optional<std::string> direction;
  float scale = 1.0f;
  int pX = 0;
  int pY = 0;
  bool cellPivot = false;
};

}  // namespace vantrel::domain::tutorial
