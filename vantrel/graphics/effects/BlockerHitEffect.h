#pragma once
#include <string>

#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// A blocker layer of a stone that breaks: its overlay drops one level and its
// break clip plays on the blocker effects. How long the break holds the next
// prepare effect back is a rule of play (breakDuration), the same without a
// view, never the clip's own length.
class BlockerHitEffect : public PrepeareEffectBase {
 public:
  // The length of every demo break clip and the time the model waits for it.
  static constexpr float BREAK_TIME = 0.5f;

  Layer* getExplosionLayer() const override { return _blockerEffects; }
  bool isEffectMoveable() const override { return true; }

 protected:
  // Lowers the overlay of the stone's view, when it has one.
  void lowerOverlay(const game::GameStone* stone, const std::string& key) const;
  // The break clip at the stone's cell; true when one was shown.
  bool showBreak(const game::GameStone& stone, const std::string& clip);
};

}  // namespace vantrel::graphics::effects
