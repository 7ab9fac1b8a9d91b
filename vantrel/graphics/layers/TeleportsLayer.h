#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's teleports layer: created with the level's graphics,
// it draws nothing yet.
class TeleportsLayer : public foundation::Object {
 public:
  TeleportsLayer();
  ~TeleportsLayer() override;
};

}  // namespace vantrel::graphics::layers
