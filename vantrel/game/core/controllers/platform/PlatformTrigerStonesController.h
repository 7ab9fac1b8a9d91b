#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::core::controllers::platform {

// Stands in for the platform trigger mechanic: its operations do nothing yet; the
// notes say what each is for.
class PlatformTrigerStonesController : public foundation::Object {
 public:
  PlatformTrigerStonesController();
  ~PlatformTrigerStonesController() override;
  // Finds the trigger stones on the board as placed.
  virtual void setupSource() {}
  virtual void update(Explosion& /*explosion*/) {}
};

}  // namespace vantrel::game::core::controllers::platform
