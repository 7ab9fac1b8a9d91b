#pragma once
#include "vantrel/graphics/layers/BottomLayerBase.h"

namespace vantrel::graphics::layers {

// The board's puddle, one view per cell that has it.
class PuddleLayer : public BottomLayerBase {
 public:
  PuddleLayer();
  ~PuddleLayer() override;

  bool checkView(game::GameCell* cell) override;
  ViewPtr createCellView(game::GameCell* cell) override;
  // A puddle goes with its first hit, whatever its level.
  bool explodeCell(game::Explosion* explosion, game::GameCell* cell) override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers
