#pragma once
#include "vantrel/graphics/layers/motion/MotionPortalInView.h"

namespace vantrel::graphics::layers::motion {

// The title's portal entrance: a smaller white count in the slot "29".
class CatsMotionPortalInView : public MotionPortalInView {
 public:
  void createTextFied() override;
  std::string textLayer() const override { return "29"; }
};

}  // namespace vantrel::graphics::layers::motion
