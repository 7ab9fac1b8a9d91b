#pragma once
#include "vantrel/graphics/gfx/CellViewBase.h"

namespace vantrel::graphics::gfx {

// The view of a puddle on a cell.
class PuddleView : public CellViewBase {
 public:
  PuddleView(int posX, int posY);
  ~PuddleView() override;

 protected:
  int levelOf(const game::GameCell& cell) const override;
  std::string regionOf(int level) const override;
  std::shared_ptr<CellViewBase> makeCopy() const override;
};

}  // namespace vantrel::graphics::gfx
