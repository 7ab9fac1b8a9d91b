#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// A view component of the board, created with the level's graphics.
class FieldWrapper : public foundation::Object {
 public:
  FieldWrapper();
  ~FieldWrapper() override;
};

}  // namespace vantrel::graphics
