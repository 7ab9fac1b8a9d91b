/*
 * Keeps an item's level and the picture that goes with it. update() reads the level through
 * getlevel(), then updateSkin() replaces the picture with the one getImageName() names. The
 * defaults give level 0 and no picture, so subclasses supply both answers.
 */
#include "vantrel/graphics/gfx/CellViewBase.h"

#include "display/display/Image.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/layers/PixelImage.h"

namespace vantrel::graphics::gfx {

// The view answers touches as one object.
CellViewBase::CellViewBase(int posX, int posY) : _posX(posX), _posY(posY) {
  touchable = false;
  touchGroup = true;
}
CellViewBase::~CellViewBase() = default;

int CellViewBase::getlevel(game::GameCell*) { return 0; }

void CellViewBase::updateLevel(game::GameCell* cell) { _currentLevel = getlevel(cell); }

void CellViewBase::update(game::GameCell* cell) {
  if (!cell) return;
  updateLevel(cell);
  updateSkin(cell);
}

bool CellViewBase::explode(game::GameCell* cell) {
  // One step per hit, whatever the difference.
  if (cell && getlevel(cell) < _currentLevel) --_currentLevel;
  if (_currentLevel <= 0) {
    _currentLevel = 0;
    return true;
  }
  // With the view at 3 and the cell at 1, two calls step to 2 and then 1; a third only redraws. A
  // null cell also gets here, so getImageName() overrides must accept one.
  updateSkin(cell);
  return false;
}

void CellViewBase::dropSkin() {
  if (!_skin) return;
  auto held = std::move(_skin);
  removeChild(held.get(), true);
}

void CellViewBase::updateSkin(game::GameCell* cell) {
  dropSkin();
  _skinName = getImageName(cell);
  createSkin();
}

// Expects the old picture to be dropped already: _skin is overwritten here, and a former child
// would stay in the sprite.
void CellViewBase::createSkin() {
  if (_skinName.empty()) return;
  std::shared_ptr<lumen::display::Image> image = layers::addPixelImage(_skinName);
  if (!image) return;
  _skin = image;
  addChild(image);
}

std::string CellViewBase::getImageName(game::GameCell*) { return std::string(); }

bool CellViewBase::isRepresentingCell(const game::GameCell* cell) const {
  return cell && cell->posX() == _posX && cell->posY() == _posY;
}

std::shared_ptr<CellViewBase> CellViewBase::clone() { return nullptr; }

std::shared_ptr<CellViewBase> CellViewBase::copyInto(std::shared_ptr<CellViewBase> copy) const {
  copy->_currentLevel = _currentLevel;
  copy->setSkinName(_skinName);
  copy->createSkin();
  return copy;
}

}  // namespace vantrel::graphics::gfx
