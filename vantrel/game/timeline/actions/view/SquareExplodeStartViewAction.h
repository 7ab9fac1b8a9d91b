#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions::view {

// Shows a square target's start effect (the square flying to it).
class SquareExplodeStartViewAction : public BaseActionView {
 public:
  explicit SquareExplodeStartViewAction(std::shared_ptr<Explosion> explosion);
  ~SquareExplodeStartViewAction() override;

  // The target's start-effect time; 0 before the action has its factory.
  float getDuration() const override;
  const std::shared_ptr<Explosion>& explosion() const { return _explosion; }

 private:
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions::view
