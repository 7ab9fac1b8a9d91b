#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::core::controllers::platform {

// Moving platforms.
class PlatformController : public foundation::Object {
 public:
  PlatformController();
  ~PlatformController() override;
  // Builds the platforms from the board as placed.
  virtual void setupSource() {}
  virtual void update(Explosion& /*explosion*/) {}
};

}  // namespace vantrel::game::core::controllers::platform
