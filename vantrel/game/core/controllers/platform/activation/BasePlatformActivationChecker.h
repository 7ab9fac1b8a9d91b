#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}
namespace vantrel::game::core::controllers::platform {
class Platform;
}

namespace vantrel::game::core::controllers::platform::activation {

// Tells the platform controller when a platform may move and how far. The
// base never lets one move.
class BasePlatformActivationChecker : public foundation::Object {
 public:
  BasePlatformActivationChecker();
  ~BasePlatformActivationChecker() override;

  virtual void addPlatforms(Platform* /*platform*/) {}
  virtual void updateExplosion(Explosion* /*explosion*/) {}
  virtual bool check(Platform* /*platform*/) { return false; }
  virtual void moved(Platform* /*platform*/) {}
  virtual void clear() {}
  virtual int steps(Platform* /*platform*/) { return 1; }
  virtual bool isAnyActivated() const { return false; }
};

}  // namespace vantrel::game::core::controllers::platform::activation
