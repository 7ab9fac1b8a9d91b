#pragma once
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/core/controllers/platform/activation/ActivationTally.h"
#include "vantrel/game/core/controllers/conveyor/activation/ConveyorBaseActivationChecker.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events

namespace vantrel::game::core::controllers::conveyor::activation {

// Moves the conveyors whose id a trigger stone announces, one step per
// trigger that went off since the last clear.
class ConveyorTrigerActivationChecker : public ConveyorBaseActivationChecker {
 public:
  static constexpr const char* DESTROYED_TRIGER_STONE = "destroyedTrigerStone";

  ConveyorTrigerActivationChecker();
  ~ConveyorTrigerActivationChecker() override;

  void add(Conveyor* conveyor) override;
  bool check(Conveyor* conveyor) override;
  void clear() override;
  int steps(Conveyor* conveyor) override;
  bool isAnyActivated() const override;

  // Subscribes to the level's trigger event; destroy unsubscribes.
  virtual void initialise();
  virtual void destroy();
  virtual void destroyedTrigerHandler(foundation::events::Event& event);

 protected:
  INJECT_DECLARE();

  foundation::events::IEventDispatcher* _ed = nullptr;
  platform::activation::TriggerTally<Conveyor> _tally;
  foundation::events::IEventDispatcher* _listening = nullptr;
};

}  // namespace vantrel::game::core::controllers::conveyor::activation
