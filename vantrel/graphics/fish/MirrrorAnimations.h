#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class MirrrorAnimations : public foundation::Object {
 public:
  MirrrorAnimations();
  ~MirrrorAnimations() override;
};

}  // namespace vantrel::graphics::fish
