#pragma once
#include <string>
#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's score layer: created with the level's graphics,
// it draws nothing yet.
class ScoreLayer : public foundation::Object {
 public:
  ScoreLayer();
  ~ScoreLayer() override;
  // Shows the turn banner ("BOSS_TURN" / "USER_TURN") for the given seconds.
  virtual void showTurn(const std::string& /*complement*/, float /*seconds*/) {}
  // Shows a score text at a board point (a collected poster's).
  virtual void showScore(const foundation::geom::Point& /*point*/, int /*score*/) {}
};

}  // namespace vantrel::graphics::layers
