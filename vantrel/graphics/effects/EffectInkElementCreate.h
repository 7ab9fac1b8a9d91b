#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// An ink element grows over a stone, moving with it; 0.47 s to wait. At
// level 1 a marked stone and a crate of level 2 or more have clips of their
// own.
class EffectInkElementCreate : public ConcreteEffectBase {
 public:
  static constexpr const char* CLIP = "inkElementCreateLvl";
  static constexpr const char* MARK_CLIP = "inkElementMarkCreate";
  static constexpr const char* CRAFT_CLIP = "inkElementCraftCreate";

  EffectInkElementCreate();
  ~EffectInkElementCreate() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
  float duration() const override { return 0.47f; }
  bool isEffectMoveable() const override { return true; }
};

}  // namespace vantrel::graphics::effects
