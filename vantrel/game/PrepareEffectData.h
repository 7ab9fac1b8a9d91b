#pragma once
#include "foundation/Object.h"

namespace vantrel::game {

class PrepareEffect;

// One blocker layer peeled by one explosion; the level picks the view's
// animation.
class PrepareEffectData : public foundation::Object {
 public:
  PrepareEffectData(const PrepareEffect* effect, int level) : effect(effect), level(level) {}

  const PrepareEffect* effect;
  int level;
  // Set: the views show nothing for this entry.
  bool hide = false;
};

}  // namespace vantrel::game
