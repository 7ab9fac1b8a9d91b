#pragma once
#include <memory>

#include "vantrel/graphics/gfx/SimpleStoneGfx.h"

namespace pollek::graphics::gfx {

// The title's colour stone: never the bonus glow, and its copies stay the
// title's.
class PollekSimpleStoneGfx : public vantrel::graphics::gfx::SimpleStoneGfx {
 public:
  std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> clone() override;
  void updateBonus(bool value) override;
};

}  // namespace pollek::graphics::gfx
