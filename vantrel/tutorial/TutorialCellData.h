#pragma once
#include "foundation/Object.h"

namespace vantrel::tutorial {

// A cell named by a tutorial step.
class TutorialCellData : public foundation::Object {
 public:
  TutorialCellData() = default;
  TutorialCellData(int x, int y) : x(x), y(y) {}

  int x = 0;
  int y = 0;
};

}  // namespace vantrel::tutorial
