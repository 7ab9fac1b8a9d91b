#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class ConcreteEffect;
class GameCell;
class Explosion;
}

namespace vantrel::game::timeline::actions::view {

// Shows the cell layer an explosion peeled.
class ExplodeCellsViewAction : public BaseActionView {
 public:
  explicit ExplodeCellsViewAction(std::shared_ptr<Explosion> explosion);
  ~ExplodeCellsViewAction() override;

  void execute() override;
  // The level the hit took the cell's layer from (the model has lowered it).
  static int levelBeforeHit(const ConcreteEffect* effect, const GameCell& cell);

  const std::shared_ptr<Explosion>& explosion() const { return _explosion; }

 private:
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions::view
