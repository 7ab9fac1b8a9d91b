/*
 * Keeps the explosion whose stone is to be shown exploding, from the making of the action until
 * execute.
 */
#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions::view {

// Shows a stone's explosion.
class ShowStoneExploisionAction : public BaseActionView {
 public:
  explicit ShowStoneExploisionAction(std::shared_ptr<Explosion> explosion);
  ~ShowStoneExploisionAction() override;

  void execute() override;

  const std::shared_ptr<Explosion>& explosion() const { return _explosion; }

 private:
  // Null is accepted; execute then returns before it touches the effects.
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions::view
