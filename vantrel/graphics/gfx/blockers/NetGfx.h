#pragma once
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

namespace vantrel::graphics::gfx::blockers {

// The net overlay of a stone.
class NetGfx : public StoneBlockerGfx {
 public:
  int getBlockerLevel(const game::GameStone& stone) const override;
  std::shared_ptr<StoneBlockerGfx> clone() const override;
  const char* layer() const override { return "layer_field_stone_blocker_net"; }
};

}  // namespace vantrel::graphics::gfx::blockers
