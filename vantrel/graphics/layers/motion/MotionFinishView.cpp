/*
 * Swaps the idle clip for the effect clip and plays a sound, passing updateView as the callback
 * that brings the idle clip back near the effect's end.
 */
#include "vantrel/graphics/layers/motion/MotionFinishView.h"

#include <string>

#include "vantrel/domain/M3Repository.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::graphics::layers::motion {

float MotionFinishView::finishEffect(const game::Direction*) {
  removeView();
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager()) sounds->playSound("muse_move");
  return createView(std::string(MOTION_FINISH_EFFECT) + _typePostfix, false, updateViewCall());
}

}  // namespace vantrel::graphics::layers::motion
