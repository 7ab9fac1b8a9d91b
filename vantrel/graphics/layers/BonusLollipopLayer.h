#pragma once
#include "display/display/BaseLayer.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's bonus lollipop layer: an empty layer in its place in the board's
// stack; it draws nothing yet.
class BonusLollipopLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  BonusLollipopLayer();
  ~BonusLollipopLayer() override;
};

}  // namespace vantrel::graphics::layers
