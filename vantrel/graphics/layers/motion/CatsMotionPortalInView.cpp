/*
 * Creates the count's text field only if the pool knows the graphic named by the prefix and "1";
 * otherwise _textFied stays unchanged.
 */
#include "vantrel/graphics/layers/motion/CatsMotionPortalInView.h"

#include "display/text/TextField.h"
#include "vantrel/graphics/pools/ArmaturePool.h"

namespace vantrel::graphics::layers::motion {

void CatsMotionPortalInView::createTextFied() {
  if (!pools::ArmaturePool::exists(std::string(GRAPHICS_NAME_PREFIX) + "1")) return;
  _textFied = create(defaultFont(), 20, 0xFFFFFF, "center");
}

}  // namespace vantrel::graphics::layers::motion
