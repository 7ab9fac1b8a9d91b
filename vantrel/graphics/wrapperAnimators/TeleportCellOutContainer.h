#pragma once
#include <memory>
#include <vector>

#include "vantrel/graphics/wrapperAnimators/TeleportCellContainerBase.h"
#include "vantrel/graphics/wrapperAnimators/ViewPoint.h"

namespace vantrel::graphics::wrapperAnimators {

// The exit side: the cell views themselves slide out of the exit portal
// into a window that stays on the first board cell past the exit.
class TeleportCellOutContainer : public TeleportCellContainerBase {
 public:
  using CellViews = MovedViewList;

  TeleportCellOutContainer(game::PathItem* target, const CellViews* cellViews);
  ~TeleportCellOutContainer() override;

  foundation::geom::Rectangle getBoundsRect() override;
  void completeTeleportEffect() override;
  // The cell views still held go back where they were taken from.
  virtual void revertCellContainer();

 private:
  const CellViews* _cellViews;
};

}  // namespace vantrel::graphics::wrapperAnimators
