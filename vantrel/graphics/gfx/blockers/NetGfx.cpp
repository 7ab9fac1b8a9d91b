/*
 * Supplies a stone's net level to the shared blocker code and clones an overlay by replaying its
 * stone and level on a new object.
 */
#include "vantrel/graphics/gfx/blockers/NetGfx.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::graphics::gfx::blockers {

int NetGfx::getBlockerLevel(const game::GameStone& stone) const { return stone.netLevel; }

std::shared_ptr<StoneBlockerGfx> NetGfx::clone() const {
  auto copy = std::make_shared<NetGfx>();
  if (_stone) copy->update(*_stone);
  copy->updateView(_level);
  return copy;
}

}  // namespace vantrel::graphics::gfx::blockers
