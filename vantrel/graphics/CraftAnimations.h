#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// A view component of the board, created with the level's graphics.
class CraftAnimations : public foundation::Object {
 public:
  CraftAnimations();
  ~CraftAnimations() override;
};

}  // namespace vantrel::graphics
