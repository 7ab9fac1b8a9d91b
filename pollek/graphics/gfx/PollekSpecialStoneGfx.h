#pragma once
// The title's ice cream and magic ball: the engine's visuals, with copies
// that stay the title's.
#include <memory>

#include "vantrel/graphics/gfx/MechanicStoneGfx.h"

namespace pollek::graphics::gfx {

class PollekIceCreamGfx : public vantrel::graphics::gfx::IceCreamGfx {
 public:
  std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> clone() override;
  double playEffect() override;
  void onPlayHint() override;
};

class PollekMilkGfx : public vantrel::graphics::gfx::MilkGfx {
 public:
  std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> clone() override;
};

}  // namespace pollek::graphics::gfx
