/*
 * Picks the ink picture and animation names from the level and the stone's state, then has the
 * base class rebuild the view from those names.
 */
#include "vantrel/graphics/gfx/blockers/InkGfx.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::graphics::gfx::blockers {

int InkGfx::getBlockerLevel(const game::GameStone& stone) const { return stone.inkElementLevel; }

std::shared_ptr<StoneBlockerGfx> InkGfx::clone() const {
  auto copy = std::make_shared<InkGfx>();
  if (_stone) copy->update(*_stone);
  // The names are chosen again for the level this overlay shows, which the stone's current level
  // need not match.
  copy->chooseNames(_level);
  copy->updateView(_level, true);
  return copy;
}

void InkGfx::chooseNames(int level) {
  const bool marked = _stone && _stone->mark;
  const bool crate = _stone && _stone->stoneType() == game::StoneType::CRAFT && _stone->getLevel() > 1;
  if (level == 1 && marked) {
    _gfxName = INK_ELEMENT_MARK_GRAPHICS;
    _animationName.clear();
  } else if (level == 1 && crate) {
    _gfxName = INK_ELEMENT_CRAFT_GRAPHICS;
    _animationName.clear();
  } else {
    _gfxName = INK_ELEMENT_GRAPHICS;
    // Level 3 gives "inkElementLvl3"; level 1 and anything below give "inkElementLvl1".
    _animationName = INK_ELEMENT_GRAPHICS + std::to_string(level > 1 ? level : 1);
  }
}

void InkGfx::update(const game::GameStone& stone) {
  // Set first, because chooseNames reads the mark and the crate state through it.
  _stone = &stone;
  const int newLevel = getMaxLevel(stone.inkElementLevel);
  if (noNeedUpdate(newLevel)) return;
  if (newLevel > 0) chooseNames(newLevel);
  updateView(newLevel, true);
}

}  // namespace vantrel::graphics::gfx::blockers
