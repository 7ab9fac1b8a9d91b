#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::core::controllers::platform {

// Stands in for the moving platform mechanic: its operations do nothing yet; the
// notes say what each is for.
class PlatformController : public foundation::Object {
 public:
  PlatformController();
  ~PlatformController() override;
  // Builds the platforms from the board as placed.
  virtual void setupSource() {}
  virtual void update(Explosion& /*explosion*/) {}
};

}  // namespace vantrel::game::core::controllers::platform
