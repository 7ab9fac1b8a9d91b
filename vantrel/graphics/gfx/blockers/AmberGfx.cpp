/*
 * Reads a stone's amber level for the shared blocker code and copies an overlay by replaying its
 * stone and level on a fresh object.
 */
#include "vantrel/graphics/gfx/blockers/AmberGfx.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::graphics::gfx::blockers {

int AmberGfx::getBlockerLevel(const game::GameStone& stone) const { return stone.amberLevel; }

std::shared_ptr<StoneBlockerGfx> AmberGfx::clone() const {
  auto copy = std::make_shared<AmberGfx>();
  if (_stone) copy->update(*_stone);
  copy->updateView(_level);
  return copy;
}

}  // namespace vantrel::graphics::gfx::blockers
