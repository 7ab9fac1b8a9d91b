#pragma once
#include <map>
#include <memory>
#include <vector>

#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "foundation/Callback.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class GameCell;
class GameField;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::platform {
class PlatformController;
class PlatformTrigerStonesController;
}  // namespace vantrel::game::core::controllers::platform
namespace vantrel::game::core::controllers::conveyor {
class ConveyorController;
}
namespace vantrel::game::stonesComponents {
class PlatformData;
}

namespace vantrel::graphics::layers {

class ParticleSystems;

// Outlines the platforms and conveyors that will move, tinted in the colour
// of the trigger stone that moves them: DELAY_SHOW after the hints go on,
// out DELAY_STOP later. One pair of systems per colour, made once.
class PlatformGlowLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  static constexpr float DELAY_SHOW = 5;
  static constexpr float DELAY_STOP = 4;

  PlatformGlowLayer();
  ~PlatformGlowLayer() override;

  virtual void populate() {}
  virtual void preDestroy();
  virtual void startTimer();
  virtual void stopTimer();
  virtual void show();
  virtual void stop();
  virtual void showGlowPlatform(const game::stonesComponents::PlatformData* data);
  // Null without the particle resources.
  virtual ParticleSystems* getSystem(int id, int activationType);
  virtual void showParticles(const std::vector<game::GameCell*>& cells, ParticleSystems& system);
  virtual bool inActiveField(const game::GameCell* cell) const;

  const std::map<const game::StoneType*, std::shared_ptr<ParticleSystems>>& systems() const { return _systems; }
  // Between startTimer and stopTimer.
  bool timerRunning = false;

  INJECT_DECLARE();

 protected:
  foundation::events::IEventDispatcher* _ed = nullptr;
  game::core::controllers::platform::PlatformController* _platformController = nullptr;
  game::core::controllers::conveyor::ConveyorController* _conveyorController = nullptr;
  game::core::controllers::platform::PlatformTrigerStonesController* _trigerController = nullptr;
  game::GameField* _field = nullptr;

 private:
  void cancelCalls();

  std::map<const game::StoneType*, std::shared_ptr<ParticleSystems>> _systems;
  // The glow's timer is started and cancelled on every move: its calls are
  // kept and started again rather than made and looked up in the engine.
  game::Delayed::Owned _show{game::Delayed::Callback0(this, &PlatformGlowLayer::show)};
  const foundation::Callback<void()> _stopCall{this, &PlatformGlowLayer::stop};
  // The glow's end, made only when it shows: a timer stop mostly finds none.
  static constexpr unsigned STOP = 0;
  game::Delayed::Kept _calls;
};

}  // namespace vantrel::graphics::layers
