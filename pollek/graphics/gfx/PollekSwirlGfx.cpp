/*
 * Copies the swirl, and plays a requested animation in the swirl's current level before handing
 * back to the engine's frame update.
 */
#include "pollek/graphics/gfx/PollekSwirlGfx.h"

#include "foundation/Callback.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"

namespace pollek::graphics::gfx {

std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> PollekSwirlGfx::clone() {
  auto copy = std::make_shared<PollekSwirlGfx>();
  copy->setLevel(_level);
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

double PollekSwirlGfx::playAnimation(const vantrel::graphics::gfx::PlayAnimationData& data) {
  // Registered before playback starts, so the end cannot be missed. An animId of "spin" at level 2
  // plays "spin2".
  onceComplete(foundation::Callback<void()>(static_cast<SwirlGfx*>(this), &SwirlGfx::updateCurrentFrame));
  gotoAndPlay(data.animId + std::to_string(_level));
  return 0;
}

}  // namespace pollek::graphics::gfx
