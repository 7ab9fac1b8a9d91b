#pragma once
#include "display/display/BaseLayer.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace vantrel::graphics::layers {

// An empty, untouchable layer; the board view does not stack it.
class UpPanelLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  UpPanelLayer();
  ~UpPanelLayer() override;
  virtual void initialize() {}

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers
