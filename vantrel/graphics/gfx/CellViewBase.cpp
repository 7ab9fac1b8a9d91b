#include "vantrel/graphics/gfx/CellViewBase.h"

#include "display/display/Image.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/layers/PixelImage.h"

namespace vantrel::graphics::gfx {

CellViewBase::CellViewBase(int posX, int posY) : _posX(posX), _posY(posY) { touchable = false; }
CellViewBase::~CellViewBase() = default;

int CellViewBase::levelOf(const game::GameCell&) const { return 1; }
std::string CellViewBase::regionOf(int) const { return std::string(); }
std::shared_ptr<CellViewBase> CellViewBase::makeCopy() const { return std::make_shared<CellViewBase>(_posX, _posY); }

void CellViewBase::update(game::GameCell* cell) {
  if (cell) redraw(levelOf(*cell));
}

bool CellViewBase::explode(game::GameCell*) {
  if (_level - 1 <= 0) {
    _level = 0;
    return true;
  }
  redraw(_level - 1);
  return false;
}

bool CellViewBase::isRepresentingCell(const game::GameCell* cell) const {
  return cell && cell->posX() == _posX && cell->posY() == _posY;
}

std::shared_ptr<CellViewBase> CellViewBase::clone() const {
  auto copy = makeCopy();
  copy->redraw(_level);
  return copy;
}

void CellViewBase::redraw(int level) {
  _level = level;
  const std::string region = regionOf(level);
  if (region == _skin) return;
  _skin = region;
  if (_image) removeChild(_image.get(), true);
  _image = region.empty() ? nullptr : layers::addPixelImage(region);
  if (_image) addChild(_image);
}

}  // namespace vantrel::graphics::gfx
