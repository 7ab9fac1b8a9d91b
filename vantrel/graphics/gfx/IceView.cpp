/*
 * Picks the ice picture from the current level.
 */
#include "vantrel/graphics/gfx/IceView.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::graphics::gfx {

IceView::IceView(int posX, int posY) : CellViewBase(posX, posY) {}
IceView::~IceView() = default;

// A null cell counts as having no ice.
int IceView::getlevel(game::GameCell* cell) { return cell ? cell->iceLevel : 0; }

std::string IceView::getImageName(game::GameCell* cell) {
  if (_currentLevel < 1) return std::string();
  // A poster changes the picture only at level 1; level 3 gives "ice_3" with or without one.
  if (_currentLevel == 1 && cell && cell->poster) return "ice_poster";
  return "ice_" + std::to_string(_currentLevel);
}

std::shared_ptr<CellViewBase> IceView::clone() { return copyInto(std::make_shared<IceView>(0, 0)); }

}  // namespace vantrel::graphics::gfx
