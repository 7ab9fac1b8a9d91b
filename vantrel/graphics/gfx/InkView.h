#pragma once
#include "vantrel/graphics/gfx/CellViewBase.h"

namespace vantrel::graphics::gfx {

// The view of the ink on a cell.
class InkView : public CellViewBase {
 public:
  InkView(int posX, int posY);
  ~InkView() override;

  int getlevel(game::GameCell* cell) override;
  std::string getImageName(game::GameCell* cell) override;
  std::shared_ptr<CellViewBase> clone() override;
};

}  // namespace vantrel::graphics::gfx
