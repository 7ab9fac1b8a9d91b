#pragma once
#include "vantrel/graphics/gfx/CellViewBase.h"

namespace vantrel::graphics::gfx {

// The view of the ice over a cell; its level is the ice's thickness.
class IceView : public CellViewBase {
 public:
  IceView(int posX, int posY);
  ~IceView() override;

  int getlevel(game::GameCell* cell) override;
  std::string getImageName(game::GameCell* cell) override;
  std::shared_ptr<CellViewBase> clone() override;
};

}  // namespace vantrel::graphics::gfx
