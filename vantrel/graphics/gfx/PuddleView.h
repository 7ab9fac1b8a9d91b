#pragma once
#include "vantrel/graphics/gfx/CellViewBase.h"

namespace vantrel::graphics::gfx {

// The view of a puddle on a cell, a looping clip of its level.
class PuddleView : public CellViewBase {
 public:
  PuddleView(int posX, int posY);
  ~PuddleView() override;

  int getlevel(game::GameCell* cell) override;
  std::string getImageName(game::GameCell* cell) override;
  std::shared_ptr<CellViewBase> clone() override;
  // Keeps the clip while its name holds.
  void updateSkin(game::GameCell* cell) override;
  void createSkin() override;
  void dispose() override;
};

}  // namespace vantrel::graphics::gfx
