#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/core/controllers/platform/activation/ActivationTally.h"
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorBaseActivationChecker.h"

namespace vantrel::game {
class GameCell;
class GameField;
}  // namespace vantrel::game

namespace vantrel::game::core::controllers::conveyor::activation {

// Moves a conveyor once when an explosion the player caused (a match, a
// super stone or a booster) hits one of its cells.
class ConveyorActivityActivationChecker : public ConveyorBaseActivationChecker {
 public:
  ConveyorActivityActivationChecker();
  ~ConveyorActivityActivationChecker() override;

  void add(Conveyor* conveyor) override;
  void updateExplosion(Explosion* explosion) override;
  bool check(Conveyor* conveyor) override;
  void clear() override;
  bool isAnyActivated() const override;
  virtual void processExplosion(Explosion* explosion);

 protected:
  INJECT_DECLARE();

  GameField* _field = nullptr;
  platform::activation::ActivityTally<Conveyor> _tally;
};

}  // namespace vantrel::game::core::controllers::conveyor::activation
