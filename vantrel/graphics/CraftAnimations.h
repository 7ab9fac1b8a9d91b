#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// Stands in for the board view's craft animations: created with the level's
// graphics, it shows nothing yet.
class CraftAnimations : public foundation::Object {
 public:
  CraftAnimations();
  ~CraftAnimations() override;
};

}  // namespace vantrel::graphics
