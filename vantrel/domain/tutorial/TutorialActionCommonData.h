#pragma once
#include "foundation/Object.h"

namespace vantrel::domain::tutorial {

class TutorialReader;

// Hints and the board's panels during one action.
class TutorialActionCommonData : public foundation::Object {
 public:
  void parse(TutorialReader& reader);

  bool hints = false;
  bool hidePanels = false;
};

}  // namespace vantrel::domain::tutorial
