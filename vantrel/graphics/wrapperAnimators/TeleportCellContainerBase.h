#pragma once
#include "display/display/Sprite.h"
#include "foundation/geom/Rectangle.h"

namespace vantrel::game {
class Direction;
class PathItem;
}  // namespace vantrel::game

namespace vantrel::graphics::wrapperAnimators {

// Holds the cell views of one portal passage in a clip window; the conveyor
// animator drives it through `teleportEffect`.
class TeleportCellContainerBase : public lumen::display::Sprite {
 public:
  TeleportCellContainerBase(game::PathItem* target, const game::Direction* direction);
  ~TeleportCellContainerBase() override;

  virtual float teleportEffect() const { return 0; }
  virtual void teleportEffect(float value) { setProgressView(value); }
  // The clip window becomes getBoundsRect.
  virtual void start();
  virtual void setProgressView(float) {}
  virtual foundation::geom::Rectangle getBoundsRect();
  // No clip, out of its parent (not disposed).
  virtual void completeTeleportEffect();

  const game::Direction* direction() const { return _direction; }

 protected:
  int dirX() const;
  int dirY() const;

  game::PathItem* _target;
  const game::Direction* _direction;
};

}  // namespace vantrel::graphics::wrapperAnimators
