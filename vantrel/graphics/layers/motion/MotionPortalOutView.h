#pragma once
#include "vantrel/graphics/layers/motion/MotionView.h"

namespace vantrel::graphics::layers::motion {

// A motion line's portal exit, half a cell towards its side.
class MotionPortalOutView : public MotionView {
 public:
  static constexpr const char* MOTION_PORTAL_OUT_EFFECT = "motion_portal_out_effect";
  static constexpr const char* MOTION_PORTAL_OUT_GFX = "motion_portal_out";

  void initialise() override;
  void updateView() override { createView(MOTION_PORTAL_OUT_GFX, true); }
  float portalEffect() override;
};

}  // namespace vantrel::graphics::layers::motion
