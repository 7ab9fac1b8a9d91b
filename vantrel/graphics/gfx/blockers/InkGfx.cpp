#include "vantrel/graphics/gfx/blockers/InkGfx.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::graphics::gfx::blockers {

int InkGfx::getBlockerLevel(const game::GameStone& stone) const { return stone.inkElementLevel; }

std::shared_ptr<StoneBlockerGfx> InkGfx::clone() const {
  auto copy = std::make_shared<InkGfx>();
  if (_stone) copy->update(*_stone);
  copy->updateView(_level);
  return copy;
}

}  // namespace vantrel::graphics::gfx::blockers
