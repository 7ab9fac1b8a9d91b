#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::graphics::effects {

// A cell takes a colour: the colour's burst moves with the cell, and the
// cell is redrawn 0.1 s before the burst ends, so the colour shows as it
// fades.
class EffectColorChange : public ConcreteEffectBase {
 public:
  static constexpr const char* CLIP = "colorCellExplosion";
  static constexpr float REDRAW_ADVANCE = 0.1f;

  EffectColorChange();
  ~EffectColorChange() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
  virtual void updateCellGFX(game::GameCell* cell, layers::CellsLayer* grid);
};

}  // namespace vantrel::graphics::effects
