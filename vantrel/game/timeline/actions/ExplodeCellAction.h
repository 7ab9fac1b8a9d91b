#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class ConcreteEffect;
class Explosion;
class GameCell;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

// The cell under an exploding stone: peels one cell layer unless the stone
// protects it, counts the cell effect and scores the cell. Runs at once
// when added inside a frame, before the stone's own hit.
class ExplodeCellAction : public BaseAction {
 public:
  explicit ExplodeCellAction(std::shared_ptr<Explosion> explosion);
  ~ExplodeCellAction() override;

  void execute() override;
  bool allowExecuteImmidiately() const override { return true; }
  virtual void addConcreteEffectToCounter(GameCell& cell, const ConcreteEffect* effect);

 private:
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions
