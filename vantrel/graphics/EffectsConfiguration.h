#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class ConcreteEffect;
class Explosion;
}

namespace vantrel::graphics {

// The timings the explosion views play with, as the model schedules them.
// The effects layer fills it in; until then every timing is 0.
class EffectsConfiguration : public foundation::Object {
 public:
  EffectsConfiguration();
  ~EffectsConfiguration() override;

  // Seconds between a parent explosion and one of its children.
  virtual float getChildExplodeDelay(const game::Explosion& /*explosion*/, const game::Explosion& /*child*/) {
    return 0;
  }
  // Seconds the start effect plays before the stone explodes; 0 without one.
  virtual float getStoneStartEffectDurration(const game::Explosion& /*explosion*/) { return 0; }
  // Seconds the parent's effect plays before this child explodes; 0 without a parent.
  virtual float getStoneEffectDuration(const game::Explosion& /*child*/) { return 0; }
  // Seconds a cell effect (a puddle appearing, a petal flying off) plays.
  virtual float getConcreteEffectDuration(const game::ConcreteEffect& /*effect*/) { return 0; }
};

}  // namespace vantrel::graphics
