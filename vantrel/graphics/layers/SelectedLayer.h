#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class SelectedLayer : public foundation::Object {
 public:
  SelectedLayer();
  ~SelectedLayer() override;
};

}  // namespace vantrel::graphics::layers
