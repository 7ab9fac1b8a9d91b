/*
 * Shows one and the same picture for every ink level from 1 up, and an empty name below that.
 */
#include "vantrel/graphics/gfx/InkView.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::graphics::gfx {

InkView::InkView(int posX, int posY) : CellViewBase(posX, posY) {}
InkView::~InkView() = default;

// A null cell counts as level 0.
int InkView::getlevel(game::GameCell* cell) { return cell ? static_cast<int>(cell->inkLevel) : 0; }

std::string InkView::getImageName(game::GameCell*) {
  return _currentLevel < 1 ? std::string() : std::string("Ink_back");
}

std::shared_ptr<CellViewBase> InkView::clone() { return copyInto(std::make_shared<InkView>(0, 0)); }

}  // namespace vantrel::graphics::gfx
