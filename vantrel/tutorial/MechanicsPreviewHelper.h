#pragma once
#include "foundation/Object.h"

namespace vantrel::tutorial {

// Stands in for the tutorial's mechanic previews at their moves: it shows
// none yet.
class MechanicsPreviewHelper : public foundation::Object {
 public:
  MechanicsPreviewHelper();
  ~MechanicsPreviewHelper() override;
  // Starts listening for the ends of moves.
  virtual void initialize() {}
};

}  // namespace vantrel::tutorial
