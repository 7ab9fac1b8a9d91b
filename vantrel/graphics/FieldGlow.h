#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// Stands in for the board view's glow along the board: created with the level's
// graphics, it shows nothing yet.
class FieldGlow : public foundation::Object {
 public:
  FieldGlow();
  ~FieldGlow() override;
};

}  // namespace vantrel::graphics
