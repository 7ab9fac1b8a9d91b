#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class FriendHelpLayer : public foundation::Object {
 public:
  FriendHelpLayer();
  ~FriendHelpLayer() override;
};

}  // namespace vantrel::graphics::layers
