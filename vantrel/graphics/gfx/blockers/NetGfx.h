#pragma once
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

namespace vantrel::graphics::gfx::blockers {

// The net overlay of a stone: its level's picture, held still.
class NetGfx : public StoneBlockerGfx {
 public:
  static constexpr const char* GRAPHICS = "netLvl";

  int getBlockerLevel(const game::GameStone& stone) const override;
  std::shared_ptr<StoneBlockerGfx> clone() const override;
  const char* layer() const override { return "layer_field_stone_blocker_net"; }
  std::string gfxName() const override { return GRAPHICS; }
  std::string animationName() const override { return GRAPHICS + std::to_string(_level); }
};

}  // namespace vantrel::graphics::gfx::blockers
