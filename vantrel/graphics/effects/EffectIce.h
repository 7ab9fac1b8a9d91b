#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::graphics::layers {
class CellsLayer;
class IceLayer;
}  // namespace vantrel::graphics::layers

namespace vantrel::graphics::effects {

// Ice breaks on a cell: the break clip and sound; once the cell's ice is
// gone the cell is redrawn, and on a moving platform the board's mask too.
class EffectIce : public ConcreteEffectBase {
 public:
  static constexpr float MASK_DELAY = 0.05f;

  EffectIce();
  ~EffectIce() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
  virtual void updateMask();

  // Injected.
  layers::IceLayer* _iceLayer = nullptr;
  layers::CellsLayer* _cells = nullptr;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::effects
