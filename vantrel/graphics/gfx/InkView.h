#pragma once
#include "vantrel/graphics/gfx/CellViewBase.h"

namespace vantrel::graphics::gfx {

// The view of ink spilt over a cell.
class InkView : public CellViewBase {
 public:
  InkView(int posX, int posY);
  ~InkView() override;

 protected:
  int levelOf(const game::GameCell& cell) const override;
  std::string regionOf(int level) const override;
  std::shared_ptr<CellViewBase> makeCopy() const override;
};

}  // namespace vantrel::graphics::gfx
