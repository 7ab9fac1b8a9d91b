#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// Stands in for the board view's visibility of the board pieces: created with the level's
// graphics, it shows nothing yet.
class FieldItemsVisibilityController : public foundation::Object {
 public:
  FieldItemsVisibilityController();
  ~FieldItemsVisibilityController() override;
};

}  // namespace vantrel::graphics
