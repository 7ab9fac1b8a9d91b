#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/gfx/ChestGfx.h"

namespace pollek::graphics::gfx {

// The title's chest: the same visual with the reward slots of its own
// armature.
class PollekChestGfx : public vantrel::graphics::gfx::ChestGfx {
 public:
  // Rewards shown (1 to 3) -> slot name by reward index.
  static const char* const POLLEK_NAMES[3][3];

  std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> clone() override;
  // "" off the table.
  std::string getName(int index, int total) const override;

 protected:
  std::shared_ptr<ChestGfx> newInstance() const override { return std::make_shared<PollekChestGfx>(); }
};

}  // namespace pollek::graphics::gfx
