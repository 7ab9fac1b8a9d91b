#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::controllers {

// Glass stones.
class GlassController : public foundation::Object {
 public:
  GlassController();
  ~GlassController() override;
  // An explosion next to glass may spill a puddle.
  virtual void updatePuddle(Explosion& /*explosion*/) {}
};

}  // namespace vantrel::game::controllers
