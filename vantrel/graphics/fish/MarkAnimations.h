#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class MarkAnimations : public foundation::Object {
 public:
  MarkAnimations();
  ~MarkAnimations() override;
};

}  // namespace vantrel::graphics::fish
