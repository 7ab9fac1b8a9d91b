#pragma once
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

namespace vantrel::graphics::gfx::blockers {

// The ink element over a stone, pulsing: its level's star, or at level 1
// the marked stone's or the crate's own picture.
class InkGfx : public StoneBlockerGfx {
 public:
  static constexpr const char* INK_ELEMENT_GRAPHICS = "inkElementLvl";
  static constexpr const char* INK_ELEMENT_MARK_GRAPHICS = "inkElementMark";
  static constexpr const char* INK_ELEMENT_CRAFT_GRAPHICS = "inkElementCraft";

  int getBlockerLevel(const game::GameStone& stone) const override;
  std::shared_ptr<StoneBlockerGfx> clone() const override;
  const char* layer() const override { return "layer_field_stone_blocker_ink"; }
  void update(const game::GameStone& stone) override;
  std::string gfxName() const override { return _gfxName; }
  std::string animationName() const override { return _animationName; }

 private:
  void chooseNames(int level);

  std::string _gfxName = INK_ELEMENT_GRAPHICS;
  std::string _animationName;
};

}  // namespace vantrel::graphics::gfx::blockers
