#pragma once
#include <memory>

#include "vantrel/game/core/controllers/motion/LinedMotionMove.h"

namespace pollek::game {

// The title's motion move: the engine's lined one, named by the title's
// constants so that every motion move of the title is lined.
class PollekMotionMove : public vantrel::game::core::controllers::motion::LinedMotionMove {
 public:
  PollekMotionMove();
  explicit PollekMotionMove(std::shared_ptr<vantrel::game::GameStone> stone);
  ~PollekMotionMove() override;
};

}  // namespace pollek::game
