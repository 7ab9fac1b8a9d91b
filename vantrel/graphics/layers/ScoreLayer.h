#pragma once
#include <string>
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's score layer: created with the level's graphics,
// it draws nothing yet.
class ScoreLayer : public foundation::Object {
 public:
  ScoreLayer();
  ~ScoreLayer() override;
  // Shows the turn banner ("BOSS_TURN" / "USER_TURN") for the given seconds.
  virtual void showTurn(const std::string& /*complement*/, float /*seconds*/) {}
};

}  // namespace vantrel::graphics::layers
