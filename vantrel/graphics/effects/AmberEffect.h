#pragma once
#include "vantrel/graphics/effects/BlockerHitEffect.h"

namespace vantrel::graphics::effects {

// Amber cracks: "rope", the overlay one level lower, the break of its level.
class AmberEffect : public BlockerHitEffect {
 public:
  // By level; a level outside 1 to 6 has no clip.
  static constexpr const char* ANIMATIONS[] = {"",
                                               "iceCubeDestroyLvl1",
                                               "iceCubeDestroyLvl2",
                                               "iceCubeDestroyLvl3",
                                               "iceCubeDestroyLvl4",
                                               "iceCubeDestroyLvl5",
                                               "iceCubeDestroyLvl6"};
  static constexpr int MAX_LEVEL = 6;

  static const char* animationOf(int level) { return level >= 1 && level <= MAX_LEVEL ? ANIMATIONS[level] : ""; }

  void show(const std::shared_ptr<game::Explosion>& explosion, const game::PrepareEffectData& prepareData) override;
  float breakDuration(const game::PrepareEffectData& prepareData, const game::GameStone* stone) const override;
};

}  // namespace vantrel::graphics::effects
