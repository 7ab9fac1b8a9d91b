#pragma once
#include "vantrel/graphics/gfx/CellViewBase.h"

namespace vantrel::graphics::gfx {

// The view of the mark of a platform cell.
class PlatformView : public CellViewBase {
 public:
  PlatformView(int posX, int posY);
  ~PlatformView() override;

 protected:
  int levelOf(const game::GameCell& cell) const override;
  std::string regionOf(int level) const override;
  std::shared_ptr<CellViewBase> makeCopy() const override;
};

}  // namespace vantrel::graphics::gfx
