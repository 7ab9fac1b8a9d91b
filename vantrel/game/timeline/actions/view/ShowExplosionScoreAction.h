/*
 * Carries one explosion from the moment the action is made until it runs, when its scores are
 * shown.
 */
#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions::view {

// Shows the explosion's score texts.
class ShowExplosionScoreAction : public BaseActionView {
 public:
  explicit ShowExplosionScoreAction(std::shared_ptr<Explosion> explosion);
  ~ShowExplosionScoreAction() override;

  void execute() override;

  const std::shared_ptr<Explosion>& explosion() const { return _explosion; }

 private:
  // Shared, so the explosion outlives other owners while the action waits; null is allowed and
  // shows nothing.
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions::view
