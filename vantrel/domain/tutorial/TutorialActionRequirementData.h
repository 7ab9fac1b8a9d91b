#pragma once
#include "foundation/Object.h"

namespace vantrel::domain::tutorial {

class TutorialReader;

// The 1-based goal or boss panel slot an action points at; below 1: none.
class TutorialActionRequirementData : public foundation::Object {
 public:
  void parse(TutorialReader& reader);

  int slotId = 1;
};

}  // namespace vantrel::domain::tutorial
