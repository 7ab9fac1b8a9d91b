#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Applies the level's ease entry.
class EaseController : public foundation::Object {
 public:
  EaseController();
  ~EaseController() override;
  // Takes the stone generator's ease entry and applies it.
  virtual void initialize() {}
};

}  // namespace vantrel::game::controllers
