#pragma once
#include <memory>

#include "vantrel/graphics/gfx/MultilevelGfx.h"

namespace pollek::graphics::gfx {

// The title's swirl: the board's idle animations make it spin once in its
// level's active animation, after which it loops its level again.
class PollekSwirlGfx : public vantrel::graphics::gfx::SwirlGfx {
 public:
  std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> clone() override;
  // Plays the request's animation followed by the level; answers 0.
  double playAnimation(const vantrel::graphics::gfx::PlayAnimationData& data) override;
};

}  // namespace pollek::graphics::gfx
