#include "vantrel/graphics/gfx/Cell.h"

#include <cmath>

#include "display/display/Image.h"
#include "vantrel/game/Direction.h"
#include "vantrel/graphics/gfx/CellArt.h"
#include "vantrel/graphics/layers/PixelImage.h"

namespace vantrel::graphics::gfx {

Cell::Cell(int posX, int posY) : _posX(posX), _posY(posY) {}
Cell::~Cell() = default;

void Cell::show(std::shared_ptr<lumen::display::Image>& slot, const std::string& region, bool visible) {
  if (!visible) {
    if (slot) slot->visible(false);
    return;
  }
  if (!slot) {
    slot = layers::addPixelImage(region);
    if (!slot) return;
    addChild(slot);
  }
  slot->visible(true);
}

void Cell::setCellColor(const std::optional<std::string>& name) {
  if (name == cellColor) return;
  cellColor = name;
  if (_color) {
    removeChild(_color.get(), true);
    _color.reset();
  }
  if (name) show(_color, CellArt::colorRegion(*name), true);
}

void Cell::setMirrorVisible(bool value) { show(_mirror, CellArt::MIRROR, value); }

void Cell::setRuneEscapeVisible(bool value, const game::Direction* direction) {
  show(_runeEscape, CellArt::RUNE_ESCAPE, value);
  // The mark points the way the rune leaves: down unless the cell falls elsewhere.
  if (_runeEscape && value && direction) _runeEscape->rotation(std::atan2(float(direction->y()), float(direction->x())) - 1.5707964f);
}

void Cell::setClinchVisible(int id, bool value) { _clinches[id] = value; }

bool Cell::runeEscapeVisible() const { return _runeEscape != nullptr && _runeEscape->visible(); }

bool Cell::clinchVisible(int id) const {
  auto found = _clinches.find(id);
  return found != _clinches.end() && found->second;
}

lumen::display::DisplayObject* Cell::getMirror() const {
  return _mirror && _mirror->visible() ? _mirror.get() : nullptr;
}

void Cell::copyMirror(lumen::display::DisplayObject* clip) { setMirrorVisible(clip != nullptr); }

}  // namespace vantrel::graphics::gfx
