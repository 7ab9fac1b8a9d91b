#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// A view component of the board, created with the level's graphics.
class FieldItemsVisibilityController : public foundation::Object {
 public:
  FieldItemsVisibilityController();
  ~FieldItemsVisibilityController() override;
};

}  // namespace vantrel::graphics
