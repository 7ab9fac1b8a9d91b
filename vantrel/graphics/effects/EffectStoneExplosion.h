#pragma once
#include <string>
#include <unordered_map>

#include "vantrel/graphics/effects/StoneEffectBase.h"

namespace vantrel::graphics::effects {

// An ordinary stone's explosion: the coloured burst of a regular stone and
// the match sound, which rises with the cascade's combo count.
class EffectStoneExplosion : public StoneEffectBase {
 public:
  static constexpr const char* CLIP = "jewelExplosion";
  static constexpr float BONUS_CREATE_DELAY = 0.15f;
  static constexpr int MAX_COMBINATION = 5;

  void preprocessing() override;
  virtual void playCombination(int step);
  virtual void playBonusCreate();

 private:
  // Made once per colour, so that a burst allocates nothing.
  const std::string& clipId(const game::StoneType* type);
  std::unordered_map<const game::StoneType*, std::string> _clipIds;
};

class EffectGlassExplosion : public EffectStoneExplosion {};
class EffectInkwellExplosion : public EffectStoneExplosion {};

// A swipe chain: its stones go off one after another in the chain's order.
class EffectSwipeExplosion : public StoneEffectBase {
 public:
  static constexpr double DELAY_FACTOR = 0.1;

  float getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const override;
};

}  // namespace vantrel::graphics::effects
