/*
 * Slides its content up to one 64-unit cell in the entry direction while the clip window stands
 * still in the parent's space. start calls getBoundsRect, which stores the window that
 * setProgressView then uses, so start has to come before the first progress value.
 */
#include "vantrel/graphics/wrapperAnimators/TeleportCellInContainer.h"

#include "vantrel/game/PathItem.h"

namespace vantrel::graphics::wrapperAnimators {

TeleportCellInContainer::TeleportCellInContainer(game::PathItem* target)
    : TeleportCellContainerBase(target, target ? target->teleportInDirection : nullptr) {}
TeleportCellInContainer::~TeleportCellInContainer() = default;

namespace {
// How far the views stick out of the entry cell on the side they travel to.
float overhang(int direction, float start, float size, float edge) {
  // For cell 2 the edge is 128: a view from 140 to 204 passes the cell's far side at 192 by 12,
  // and the window is moved back by 12 to 128. In the negative direction the result is negative,
  // which moves the window forward.
  if (direction >= 1) {
    const float over = start + size - (edge + 64);
    return over > 0 ? over : 0;
  }
  if (direction < 0) {
    const float over = start - edge;
    return over < 0 ? over : 0;
  }
  return 0;
}
}  // namespace

foundation::geom::Rectangle TeleportCellInContainer::getBoundsRect() {
  const foundation::geom::Rectangle b = TeleportCellContainerBase::getBoundsRect();
  const float ex = _target ? static_cast<float>(64 * _target->inX) : 0;
  const float ey = _target ? static_cast<float>(64 * _target->inY) : 0;
  _bX = b.x - overhang(dirX(), b.x, b.width, ex);
  _bY = b.y - overhang(dirY(), b.y, b.height, ey);
  _width = b.width;
  _height = b.height;
  return b;
}

void TeleportCellInContainer::setProgressView(float value) {
  x(static_cast<float>(dirX()) * value * 64);
  y(static_cast<float>(dirY()) * value * 64);
  // The clip is given in the container's own space, so the container's shift is taken off: at half
  // progress to the right x is 32 and the window starts at _bX - 32, which is _bX again for the
  // parent.
  clipRect(foundation::geom::Rectangle(_bX - x(), _bY - y(), _width, _height));
}

}  // namespace vantrel::graphics::wrapperAnimators
