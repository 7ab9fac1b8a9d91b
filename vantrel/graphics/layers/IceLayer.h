#pragma once
#include "vantrel/graphics/layers/BottomLayerBase.h"

namespace vantrel::graphics::layers {

// The board's ice, one view per cell that has it.
class IceLayer : public BottomLayerBase {
 public:
  IceLayer();
  ~IceLayer() override;

  bool checkView(game::GameCell* cell) override;
  ViewPtr createCellView(game::GameCell* cell) override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers
