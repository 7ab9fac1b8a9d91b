/*
 * Shifts the view towards its pivot once, loops the idle clip, and replaces it with the portal
 * effect on request.
 */
#include "vantrel/graphics/layers/motion/MotionPortalOutView.h"

#include <string>

namespace vantrel::graphics::layers::motion {

void MotionPortalOutView::initialise() {
  moveToPivot();
  updateView();
}

float MotionPortalOutView::portalEffect() {
  removeView();
  return createView(std::string(MOTION_PORTAL_OUT_EFFECT) + _typePostfix, false, updateViewCall());
}

}  // namespace vantrel::graphics::layers::motion
