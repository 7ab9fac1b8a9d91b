#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// The in-game shuffle when a board runs out of moves.
class ShuffleController : public foundation::Object {
 public:
  ShuffleController();
  ~ShuffleController() override;
};

}  // namespace vantrel::game::controllers
