#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/KeptGameEvent.h"
#include "vantrel/game/timeline/ICycleEndController.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class Explosion;
class GameField;
class GameStone;
class PrepareEffectData;
}  // namespace vantrel::game
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::core::controllers::platform {

// Buttons and levers: a trigger that has taken the hits its active kind asks
// for goes off, announces its id with "destroyedTrigerStone" and, for a
// lever, recharges with the next kind at the cycle end. A button goes off
// once and leaves with its explosion.
class PlatformTrigerStonesController : public foundation::Object, public timeline::ICycleEndController {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  PlatformTrigerStonesController();
  ~PlatformTrigerStonesController() override;

  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override {}
  void cameraWasChanged() override {}
  // The triggers still in play, column by column.
  virtual const StoneList& stones() const { return _stones; }
  // Finds the triggers of the board; entries a trigger cannot be set off by
  // are logged and left out.
  virtual void setupSource();
  // Only a hit trigger while canExecute() (the exploder asks first).
  virtual void update(Explosion& explosion);
  // The trigger asks for the next kind of its list, with that kind's count
  // as its level.
  virtual void changeActiveType(GameStone& stone);

  bool canExecute() const { return _canExecute; }

 private:
  INJECT_DECLARE();

  GameField* _field = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  StoneList _stones;
  bool _canExecute = false;
  // Kept for every hit trigger: the effect's one-entry list and the event.
  std::vector<std::shared_ptr<PrepareEffectData>> _hitEffects;
  graphics::KeptGameEvent _destroyedTrigger{graphics::M3GameEvent::DESTROYED_TRIGER_STONE};
};

}  // namespace vantrel::game::core::controllers::platform
