/*
 * Makes copies of two engine visuals that keep the title's own types. Each clone sets what the new
 * object shows first, then runs beginCreate, and copies the armature state last. The ice cream's
 * effect and hint pass straight to the engine class.
 */
#include "pollek/graphics/gfx/PollekSpecialStoneGfx.h"

namespace pollek::graphics::gfx {

std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> PollekIceCreamGfx::clone() {
  auto copy = std::make_shared<PollekIceCreamGfx>();
  copy->setLevel(level());
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

// The title plays the engine's two animations.
double PollekIceCreamGfx::playEffect() { return IceCreamGfx::playEffect(); }

void PollekIceCreamGfx::onPlayHint() { IceCreamGfx::onPlayHint(); }

std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> PollekMilkGfx::clone() {
  auto copy = std::make_shared<PollekMilkGfx>();
  copy->setLevel(level());
  copy->friendManager = friendManager;
  copy->setFriend(_friendTexture);
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

}  // namespace pollek::graphics::gfx
