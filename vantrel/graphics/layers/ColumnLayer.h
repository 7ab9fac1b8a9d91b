#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class ColumnLayer : public foundation::Object {
 public:
  ColumnLayer();
  ~ColumnLayer() override;
};

}  // namespace vantrel::graphics::layers
