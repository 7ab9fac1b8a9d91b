#pragma once
#include <memory>

#include "vantrel/graphics/gfx/MechanicStoneGfx.h"

namespace pollek::graphics::gfx {

// The title's ice cream: the engine's two animations, and copies that stay
// the title's.
class PollekIceCreamGfx : public vantrel::graphics::gfx::IceCreamGfx {
 public:
  std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> clone() override;
  // Plays "iceCreamStoneIdle"; its length in seconds (0 before a build).
  double playEffect() override;
  void onPlayHint() override;
};

}  // namespace pollek::graphics::gfx
