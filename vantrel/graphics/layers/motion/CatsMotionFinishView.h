#pragma once
#include <map>
#include <string>

#include "vantrel/graphics/layers/motion/MotionView.h"

namespace vantrel::graphics::layers::motion {

// The title's motion finish: the effect shows the direction in which the
// stone leaves.
class CatsMotionFinishView : public MotionView {
 public:
  static constexpr const char* MOTION_FINISH_GFX = "motion_finish";
  // By the name of the direction in which the stone leaves.
  static const std::map<std::string, std::string, std::less<>>& MOTION_FINISH_EFFECTS();

  void initialise() override { updateView(); }
  void updateView() override;
  float finishEffect(const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::layers::motion
