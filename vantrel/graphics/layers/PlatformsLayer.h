#pragma once
#include "vantrel/graphics/layers/BottomLayerBase.h"

namespace vantrel::graphics::layers {

// The board's platforms, one view per cell that has it.
class PlatformsLayer : public BottomLayerBase {
 public:
  PlatformsLayer();
  ~PlatformsLayer() override;

  bool checkView(game::GameCell* cell) override;
  ViewPtr createCellView(game::GameCell* cell) override;
  // Hits never change a platform.
  bool explodeCell(game::Explosion* explosion, game::GameCell* cell) override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers
