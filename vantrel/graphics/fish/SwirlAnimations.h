#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class SwirlAnimations : public foundation::Object {
 public:
  SwirlAnimations();
  ~SwirlAnimations() override;
};

}  // namespace vantrel::graphics::fish
