#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's selected layer: created with the level's graphics,
// it draws nothing yet.
class SelectedLayer : public foundation::Object {
 public:
  SelectedLayer();
  ~SelectedLayer() override;
};

}  // namespace vantrel::graphics::layers
