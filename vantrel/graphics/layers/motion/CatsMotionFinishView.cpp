/*
 * Swaps the idle finish clip for a directional effect and back. finishEffect returns what
 * createView gives for the effect, or 0 when it falls back to the idle clip, and hands over
 * updateViewCall() to restore that clip.
 */
#include "vantrel/graphics/layers/motion/CatsMotionFinishView.h"

#include "display/game/Delayed.h"
#include "vantrel/game/Direction.h"

namespace vantrel::graphics::layers::motion {

const std::map<std::string, std::string, std::less<>>& CatsMotionFinishView::MOTION_FINISH_EFFECTS() {
  static const std::map<std::string, std::string, std::less<>> map{
      {"RIGHT", "motion_finish_right_effect"},
      {"LEFT", "motion_finish_left_effect"},
      {"BOTTOM", "motion_finish_bottom_effect"},
      {"TOP", "motion_finish_top_effect"},
      {"TOP_RIGHT", "motion_finish_top_right_effect"},
      {"TOP_LEFT", "motion_finish_top_left_effect"},
      {"BOTTOM_RIGHT", "motion_finish_bottom_right_effect"},
      {"BOTTOM_LEFT", "motion_finish_bottom_left_effect"},
  };
  return map;
}

void CatsMotionFinishView::updateView() {
  removeView();
  createView(MOTION_FINISH_GFX, true);
}

float CatsMotionFinishView::finishEffect(const game::Direction* direction) {
  removeView();
  // A restore left from an earlier effect is cancelled before the new one is made, or it could
  // replace the new clip too early.
  game::Delayed::killCallsTo(updateViewCall());
  // A direction without a clip (none, or one the table lacks) brings the idle clip back.
  auto found = direction ? MOTION_FINISH_EFFECTS().find(direction->name()) : MOTION_FINISH_EFFECTS().end();
  if (found == MOTION_FINISH_EFFECTS().end()) {
    updateView();
    return 0;
  }
  // The postfix is added after the lookup, so the table holds plain names only.
  return createView(found->second + _typePostfix, false, updateViewCall());
}

}  // namespace vantrel::graphics::layers::motion
