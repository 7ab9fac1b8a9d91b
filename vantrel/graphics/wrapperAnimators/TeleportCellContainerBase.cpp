/*
 * Gives a group of views a clip window: start sets it from the virtual getBoundsRect, progress
 * goes to the virtual setProgressView, and completion removes the window and detaches the
 * container.
 */
#include "vantrel/graphics/wrapperAnimators/TeleportCellContainerBase.h"

#include "vantrel/game/Direction.h"

namespace vantrel::graphics::wrapperAnimators {

TeleportCellContainerBase::TeleportCellContainerBase(game::PathItem* target, const game::Direction* direction)
    : _target(target), _direction(direction) {}
TeleportCellContainerBase::~TeleportCellContainerBase() = default;

int TeleportCellContainerBase::dirX() const { return _direction ? _direction->x() : 0; }
int TeleportCellContainerBase::dirY() const { return _direction ? _direction->y() : 0; }

void TeleportCellContainerBase::start() { clipRect(getBoundsRect()); }

// Measured in the parent's space when there is one, so the container should be attached before
// start.
foundation::geom::Rectangle TeleportCellContainerBase::getBoundsRect() {
  return parent() ? getBounds(parent()) : getBounds(this);
}

void TeleportCellContainerBase::completeTeleportEffect() {
  clipRect(std::nullopt);
  removeFromParent(false);
}

}  // namespace vantrel::graphics::wrapperAnimators
