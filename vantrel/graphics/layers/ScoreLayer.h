#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class ScoreLayer : public foundation::Object {
 public:
  ScoreLayer();
  ~ScoreLayer() override;
};

}  // namespace vantrel::graphics::layers
