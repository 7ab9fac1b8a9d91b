#pragma once
#include "vantrel/graphics/layers/motion/MotionView.h"

namespace vantrel::graphics::layers::motion {

// A motion line's finish; its effect is the same whatever the direction.
class MotionFinishView : public MotionView {
 public:
  static constexpr const char* MOTION_FINISH_EFFECT = "motion_finish_effect";
  static constexpr const char* MOTION_FINISH_GFX = "motion_finish";

  void initialise() override { updateView(); }
  // The idle clip, on top of whatever still plays.
  void updateView() override { createView(MOTION_FINISH_GFX, true); }
  float finishEffect(const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::layers::motion
