#pragma once
#include <string>

#include "vantrel/graphics/effects/BlockerHitEffect.h"

namespace vantrel::graphics::effects {

// An ink element breaks. Its break shows even for a hidden entry. The cell's
// ink counter is reset by the model where the element breaks, so a game
// played without views soaks ink the same.
class EffectInkElement : public BlockerHitEffect {
 public:
  static constexpr const char* ANIMATION = "inkElementDestroyLvl";
  static constexpr const char* MARK_ANIMATION = "inkElementMarkDestroy";
  static constexpr const char* CRAFT_ANIMATION = "inkElementCraftDestroy";

  static std::string animationOf(const game::GameStone& stone, int level);

  void show(const std::shared_ptr<game::Explosion>& explosion, const game::PrepareEffectData& prepareData) override;
  float breakDuration(const game::PrepareEffectData& prepareData, const game::GameStone* stone) const override;
};

}  // namespace vantrel::graphics::effects
