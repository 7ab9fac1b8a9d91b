#pragma once
#include "vantrel/graphics/layers/BottomLayerBase.h"

namespace vantrel::graphics::layers {

// The board's ink, one view per cell that has it.
class InkLayer : public BottomLayerBase {
 public:
  InkLayer();
  ~InkLayer() override;

  bool checkView(game::GameCell* cell) override;
  ViewPtr createCellView(game::GameCell* cell) override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers
