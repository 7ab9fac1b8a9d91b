#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::controllers {

// Stands in for the sand mechanic: its operations do nothing yet; the
// notes say what each is for.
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
