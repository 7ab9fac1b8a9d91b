#pragma once
#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain::tutorial {

class TutorialReader;

// A board position of a chain that a swipe lesson shows.
class TutorialHelpStone : public foundation::Object {
 public:
  TutorialHelpStone() = default;
  void parse(TutorialReader& reader);

  int x = 0;
  int y = 0;
};

}  // namespace vantrel::domain::tutorial
