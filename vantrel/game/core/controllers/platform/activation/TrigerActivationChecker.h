#pragma once
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/core/controllers/platform/activation/ActivationTally.h"
#include "vantrel/game/core/controllers/platform/activation/BasePlatformActivationChecker.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events

namespace vantrel::game::core::controllers::platform::activation {

// Moves the platforms whose id a trigger stone announces, one step per
// trigger that went off since the last clear.
class TrigerActivationChecker : public BasePlatformActivationChecker {
 public:
  static constexpr const char* DESTROYED_TRIGER_STONE = "destroyedTrigerStone";

  TrigerActivationChecker();
  ~TrigerActivationChecker() override;

  void addPlatforms(Platform* platform) override;
  bool check(Platform* platform) override;
  void clear() override;
  int steps(Platform* platform) override;
  bool isAnyActivated() const override;

  // Subscribes to the level's trigger event; destroy unsubscribes.
  virtual void initialise();
  virtual void destroy();
  virtual void destroyedTrigerHandler(foundation::events::Event& event);

 protected:
  INJECT_DECLARE();

  foundation::events::IEventDispatcher* _ed = nullptr;
  TriggerTally<Platform> _tally;
  foundation::events::IEventDispatcher* _listening = nullptr;
};

}  // namespace vantrel::game::core::controllers::platform::activation
