#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's column layer: created with the level's graphics,
// it draws nothing yet.
class ColumnLayer : public foundation::Object {
 public:
  ColumnLayer();
  ~ColumnLayer() override;
};

}  // namespace vantrel::graphics::layers
