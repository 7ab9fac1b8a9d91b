#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's score layer: created with the level's graphics,
// it draws nothing yet.
class ScoreLayer : public foundation::Object {
 public:
  ScoreLayer();
  ~ScoreLayer() override;
};

}  // namespace vantrel::graphics::layers
