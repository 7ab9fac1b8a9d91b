#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Horns of the level, as the board recollects them.
class HornController : public foundation::Object {
 public:
  ~HornController() override;

  virtual void updateHornCount(bool /*force*/) {}
};

}  // namespace vantrel::game::controllers
