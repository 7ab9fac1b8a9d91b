#pragma once
#include "vantrel/graphics/wrapperAnimators/TeleportCellContainerBase.h"

namespace vantrel::graphics::wrapperAnimators {

// The entry side: copies of the cell views slide into the entry portal
// through a window that stays on the entry cell.
class TeleportCellInContainer : public TeleportCellContainerBase {
 public:
  explicit TeleportCellInContainer(game::PathItem* target);
  ~TeleportCellInContainer() override;

  void setProgressView(float value) override;
  foundation::geom::Rectangle getBoundsRect() override;

 private:
  float _bX = 0;
  float _bY = 0;
  float _width = 0;
  float _height = 0;
};

}  // namespace vantrel::graphics::wrapperAnimators
