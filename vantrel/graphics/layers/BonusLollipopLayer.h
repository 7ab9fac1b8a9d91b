#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's bonus lollipop layer: created with the level's graphics,
// it draws nothing yet.
class BonusLollipopLayer : public foundation::Object {
 public:
  BonusLollipopLayer();
  ~BonusLollipopLayer() override;
};

}  // namespace vantrel::graphics::layers
