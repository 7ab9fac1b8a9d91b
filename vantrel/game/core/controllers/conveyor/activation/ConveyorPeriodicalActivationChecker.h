#pragma once
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorBaseActivationChecker.h"

namespace vantrel::game {
class LevelCounter;
}

namespace vantrel::game::core::controllers::conveyor::activation {

// Due when `period` moves of both sides were made since the belt last moved.
class ConveyorPeriodicalActivationChecker : public ConveyorBaseActivationChecker {
 public:
  static constexpr const char* PERIOD = "conveyor_period";

  ConveyorPeriodicalActivationChecker();
  ~ConveyorPeriodicalActivationChecker() override;

  // Makes the text of the belt's counter name before the first move writes it.
  void add(Conveyor* conveyor) override;
  bool check(Conveyor* conveyor) override;
  void moved(Conveyor* conveyor) override;

 protected:
  INJECT_DECLARE();

  LevelCounter* _counter = nullptr;
};

}  // namespace vantrel::game::core::controllers::conveyor::activation
