#pragma once
#include "vantrel/graphics/gfx/CellViewBase.h"

namespace vantrel::graphics::gfx {

// The view of a platform under a cell: one looping clip whatever happens to the cell.
class PlatformView : public CellViewBase {
 public:
  PlatformView(int posX, int posY);
  ~PlatformView() override;

  std::string getImageName(game::GameCell* cell) override;
  // Keeps the clip while its name holds.
  void updateSkin(game::GameCell* cell) override;
  void createSkin() override;
  void dispose() override;
};

}  // namespace vantrel::graphics::gfx
