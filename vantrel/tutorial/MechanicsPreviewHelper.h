#pragma once
#include "foundation/Object.h"

namespace vantrel::tutorial {

// Shows the level's mechanic previews at their moves.
class MechanicsPreviewHelper : public foundation::Object {
 public:
  MechanicsPreviewHelper();
  ~MechanicsPreviewHelper() override;
  // Starts listening for the ends of moves.
  virtual void initialize() {}
};

}  // namespace vantrel::tutorial
