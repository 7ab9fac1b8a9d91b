#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// A view component of the board, created with the level's graphics.
class InteractionController : public foundation::Object {
 public:
  InteractionController();
  ~InteractionController() override;
};

}  // namespace vantrel::graphics
