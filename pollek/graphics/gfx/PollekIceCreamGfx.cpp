/*
 * Clones the ice cream as the title's own class and leaves both animations to the engine.
 */
#include "pollek/graphics/gfx/PollekIceCreamGfx.h"

namespace pollek::graphics::gfx {

std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> PollekIceCreamGfx::clone() {
  auto copy = std::make_shared<PollekIceCreamGfx>();
  copy->setLevel(level());
  copy->beginCreate();
  // The armature state goes over last, onto a copy already begun.
  copyArmatuteState(*copy);
  return copy;
}

// The title plays the engine's two animations.
double PollekIceCreamGfx::playEffect() { return IceCreamGfx::playEffect(); }

void PollekIceCreamGfx::onPlayHint() { IceCreamGfx::onPlayHint(); }

}  // namespace pollek::graphics::gfx
