#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class TeleportsLayer : public foundation::Object {
 public:
  TeleportsLayer();
  ~TeleportsLayer() override;
};

}  // namespace vantrel::graphics::layers
