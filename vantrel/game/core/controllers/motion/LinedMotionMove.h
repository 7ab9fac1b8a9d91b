#pragma once
#include <map>
#include <memory>
#include <string>

#include "vantrel/game/core/controllers/motion/MotionMove.h"

namespace vantrel::game::core::controllers::motion {

// Short gaps, its own view margins and straight runs of steps joined into
// one animation.
class LinedMotionMove : public MotionMove {
 public:
  explicit LinedMotionMove(std::shared_ptr<GameStone> stone);
  ~LinedMotionMove() override;

  void inFinish() override;
  void updateLine() override;
  foundation::geom::Point getPortalInViewMargin() const override { return {-32, 32}; }
  foundation::geom::Point getPortalOutViewMargin() const override { return {-32, 32}; }
  float getDelayPause() const override { return 1.5f; }
  std::map<std::string, float> getDelaysByType() const override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::core::controllers::motion
