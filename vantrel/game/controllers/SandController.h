#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::controllers {

// Sand on the board, as the board reports changes to it.
class SandController : public foundation::Object {
 public:
  // Counter key of destroyed sand.
  static constexpr const char* SAND_DESTROY = "destroySand_destroy";

  ~SandController() override;

  // Recounts the sand stones when forced or active.
  virtual void updateSandCount(bool /*force*/, bool /*onInitialise*/ = false) {}
  virtual void update(Explosion& /*explosion*/) {}
};

}  // namespace vantrel::game::controllers
