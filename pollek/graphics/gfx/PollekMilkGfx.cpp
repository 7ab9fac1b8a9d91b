/*
 * Copies the visual: level, friend manager and friend texture reach the new object before
 * beginCreate, the armature state after it.
 */
#include "pollek/graphics/gfx/PollekMilkGfx.h"

namespace pollek::graphics::gfx {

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
