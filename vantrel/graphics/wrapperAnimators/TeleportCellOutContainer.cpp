/*
 * Carries the original cell views past a portal's exit behind a window on the neighbouring cell,
 * then hands them back. The base class is given the reverse of the item's out direction, and the
 * window's cell is found with that reversed direction. Completion first drops the clip and
 * detaches the container, then returns the views it still holds to their recorded parents.
 */
#include "vantrel/graphics/wrapperAnimators/TeleportCellOutContainer.h"

#include <algorithm>

#include "vantrel/game/Direction.h"
#include "vantrel/game/PathItem.h"

namespace vantrel::graphics::wrapperAnimators {

namespace {
const game::Direction* inverse(const game::Direction* d) {
  return d ? game::Direction::getDirection(-d->x(), -d->y()) : nullptr;
}
}  // namespace

// The list of views is only pointed to, so it must outlive this container.
TeleportCellOutContainer::TeleportCellOutContainer(game::PathItem* target, const CellViews* cellViews)
    : TeleportCellContainerBase(target, inverse(target ? target->teleportOutDirection : nullptr)),
      _cellViews(cellViews) {}
TeleportCellOutContainer::~TeleportCellOutContainer() = default;

foundation::geom::Rectangle TeleportCellOutContainer::getBoundsRect() {
  foundation::geom::Rectangle b = TeleportCellContainerBase::getBoundsRect();
  if (!_target) return b;
  if (const int dx = dirX()) {
    const float edge = static_cast<float>(64 * (_target->posX + dx));
    b.x = edge;
    // Towards the negative side the window may not reach past the cell's far edge. For posX 3 and
    // dx -1 the edge is 128; a width of 80 would end at 208, so x moves back to 112 and the window
    // ends at 192.
    if (dx < 0 && b.x + b.width > edge + 64) b.x -= b.x + b.width - (edge + 64);
  }
  if (const int dy = dirY()) {
    const float edge = static_cast<float>(64 * (_target->posY + dy));
    b.y = edge;
    if (dy < 0 && b.y + b.height > edge + 64) b.y -= b.y + b.height - (edge + 64);
  }
  return b;
}

void TeleportCellOutContainer::completeTeleportEffect() {
  TeleportCellContainerBase::completeTeleportEffect();
  revertCellContainer();
}

void TeleportCellOutContainer::revertCellContainer() {
  if (!_cellViews) return;
  for (const MovedView& moved : *_cellViews) {
    auto view = moved.view.lock();
    // A view that has died or has since been given another parent is left alone.
    if (!view || view->parent() != this) continue;
    lumen::display::DisplayObjectContainer* home = moved.point.parent;
    if (!home) {
      view->removeFromParent(false);
      continue;
    }
    // The old parent may have lost children meanwhile, so the recorded index is capped at its
    // current count, which appends the view.
    home->addChildAt(view, std::min(moved.point.childIndex, home->numChildren()));
  }
}

}  // namespace vantrel::graphics::wrapperAnimators
