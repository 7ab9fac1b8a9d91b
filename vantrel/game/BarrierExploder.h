#pragma once
#include "foundation/Object.h"

namespace vantrel::game {

// Blocker hits of explosions. The board only holds it for the level; the
// explosions fill it in.
class BarrierExploder : public foundation::Object {
 public:
  BarrierExploder();
  ~BarrierExploder() override;
};

}  // namespace vantrel::game
