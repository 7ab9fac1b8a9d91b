#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/ShowStoneStartEffectAction.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions::view {

// Shows a square target's start effect (the square flying to it); the
// square's finish step waits for its duration.
class SquareExplodeStartViewAction : public ShowStoneStartEffectAction {
 public:
  explicit SquareExplodeStartViewAction(std::shared_ptr<Explosion> explosion);
  ~SquareExplodeStartViewAction() override;

  const std::shared_ptr<Explosion>& targetExplosion() const { return _targetExplosion; }

 private:
  std::shared_ptr<Explosion> _targetExplosion;
};

}  // namespace vantrel::game::timeline::actions::view
