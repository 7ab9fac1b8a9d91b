#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class ConcreteEffect;
class Explosion;
class GameCell;
}  // namespace vantrel::game

namespace vantrel::game::timeline {
class ActionsFactory;
}

namespace vantrel::game::timeline::actions {

// The cell under an exploding stone: peels one cell layer unless the stone
// protects it, counts the cell effect and scores the cell. Runs at once
// when added inside a frame, before the stone's own hit.
class ExplodeCellAction : public BaseAction {
 public:
  explicit ExplodeCellAction(std::shared_ptr<Explosion> explosion);
  ~ExplodeCellAction() override;

  void execute() override { explodeCell(*factory, _explosion); }
  bool allowExecuteImmidiately() const override { return true; }
  // What execute does, for a caller that runs it in place without making
  // the action (see GameTimeline::runNowAs).
  static void explodeCell(ActionsFactory& factory, const std::shared_ptr<Explosion>& explosion);
  // One of the class, for what the timeline answers by class alone.
  static ExplodeCellAction& sample() { return _sample; }

 private:
  static void addConcreteEffectToCounter(ActionsFactory& factory, Explosion& explosion, GameCell& cell,
                                         const ConcreteEffect* effect);
  std::shared_ptr<Explosion> _explosion;
  static ExplodeCellAction _sample;
};

}  // namespace vantrel::game::timeline::actions
