#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Inkwells of the level, as the board recollects them.
class InkwellController : public foundation::Object {
 public:
  ~InkwellController() override;

  virtual void updateInkwellCount(bool /*force*/) {}
};

}  // namespace vantrel::game::controllers
