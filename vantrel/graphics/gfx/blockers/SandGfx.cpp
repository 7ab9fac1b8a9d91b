#include "vantrel/graphics/gfx/blockers/SandGfx.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::graphics::gfx::blockers {

int SandGfx::getBlockerLevel(const game::GameStone& stone) const { return stone.sandLevel; }

std::shared_ptr<StoneBlockerGfx> SandGfx::clone() const {
  auto copy = std::make_shared<SandGfx>();
  if (_stone) copy->update(*_stone);
  copy->updateView(_level);
  return copy;
}

}  // namespace vantrel::graphics::gfx::blockers
