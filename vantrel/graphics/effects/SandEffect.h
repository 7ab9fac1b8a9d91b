#pragma once
#include "vantrel/graphics/effects/BlockerHitEffect.h"

namespace vantrel::graphics::effects {

// Sand crumbles below whatever else plays on the blocker effects.
class SandEffect : public BlockerHitEffect {
 public:
  static constexpr const char* ANIMATION = "sandDestroyLvl";

  int getEffectLayer() const override { return 0; }
  void show(const std::shared_ptr<game::Explosion>& explosion, const game::PrepareEffectData& prepareData) override;
  float breakDuration(const game::PrepareEffectData& prepareData, const game::GameStone* stone) const override;
};

}  // namespace vantrel::graphics::effects
