#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::controllers {

// Stands in for the inkwells mechanic: its operations do nothing yet; the
// notes say what each is for.
class InkwellController : public foundation::Object {
 public:
  ~InkwellController() override;

  virtual void updateInkwellCount(bool /*force*/) {}
  // A destroyed inkwell leaves ink on its cell.
  virtual void updateInk(Explosion& /*explosion*/) {}
};

}  // namespace vantrel::game::controllers
