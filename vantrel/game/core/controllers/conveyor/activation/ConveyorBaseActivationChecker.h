#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
}
namespace vantrel::game::core::controllers::conveyor {
class Conveyor;
}

namespace vantrel::game::core::controllers::conveyor::activation {

// Tells the conveyor controller when a conveyor may move and how far. The
// base never lets one move.
class ConveyorBaseActivationChecker : public foundation::Object {
 public:
  ConveyorBaseActivationChecker();
  ~ConveyorBaseActivationChecker() override;

  virtual void add(Conveyor* /*conveyor*/) {}
  virtual void updateExplosion(Explosion* /*explosion*/) {}
  virtual bool check(Conveyor* /*conveyor*/) { return false; }
  virtual void moved(Conveyor* /*conveyor*/) {}
  virtual void clear() {}
  virtual int steps(Conveyor* /*conveyor*/) { return 1; }
  virtual bool isAnyActivated() const { return false; }
};

}  // namespace vantrel::game::core::controllers::conveyor::activation
