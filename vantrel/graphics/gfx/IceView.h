#pragma once
#include "vantrel/graphics/gfx/CellViewBase.h"

namespace vantrel::graphics::gfx {

// The view of the ice over a cell; its level is the ice's thickness.
class IceView : public CellViewBase {
 public:
  IceView(int posX, int posY);
  ~IceView() override;

 protected:
  int levelOf(const game::GameCell& cell) const override;
  std::string regionOf(int level) const override;
  std::shared_ptr<CellViewBase> makeCopy() const override;
};

}  // namespace vantrel::graphics::gfx
