#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Combination;
class Explosion;
}  // namespace vantrel::game

namespace vantrel::game::controllers {

// Stands in for the craft stones mechanic: its operations do nothing yet; the
// notes say what each is for.
class CraftController : public foundation::Object {
 public:
  CraftController();
  ~CraftController() override;

  // A craft stone of level 2 or more becomes the explosion's bonus; nothing
  // on levels without craft.
  virtual void updateExplosion(Explosion& /*explosion*/, const Combination& /*combination*/) {}
};

}  // namespace vantrel::game::controllers
