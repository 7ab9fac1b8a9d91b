#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"

namespace vantrel::graphics::layers::wave {

// An empty cell layer that keeps its place in the board's stack above the
// conveyor belts.
class ConveyorWaveLayer : public BaseCellLayer {
 public:
  ConveyorWaveLayer();
  ~ConveyorWaveLayer() override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers::wave
