/*
 * Supplies do-nothing effects for the three effect bases, so that one can be run like any other
 * effect. The concrete and prepare variants ignore their arguments, and the parent variant differs
 * from its base only in its zero duration.
 */
#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"
#include "vantrel/graphics/effects/StoneEffectBase.h"

namespace vantrel::graphics::effects {

// Shows nothing; duration 0.
class EffectEmpty : public StoneEffectBase {};

class EmptyConcreteEffect : public ConcreteEffectBase {
 public:
  void show(int, int, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) override {}
};

class EmptyPrepeareEffect : public PrepeareEffectBase {
 public:
  void show(const std::shared_ptr<game::Explosion>&, const game::PrepareEffectData&) override {}
};

// A parent whose children never wait for it.
class EmptyParentEffectWand : public StoneEffectBase {
 public:
  float getEffectDuration(const game::Explosion&) const override { return 0; }
};

}  // namespace vantrel::graphics::effects
