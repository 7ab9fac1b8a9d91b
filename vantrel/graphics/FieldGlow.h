#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// A view component of the board, created with the level's graphics.
class FieldGlow : public foundation::Object {
 public:
  FieldGlow();
  ~FieldGlow() override;
};

}  // namespace vantrel::graphics
