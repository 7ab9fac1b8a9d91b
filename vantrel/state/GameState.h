#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/geom/Rectangle.h"
#include "inject/reflection/InjectDeclare.h"

namespace lumen::display {
class DisplayObjectContainer;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}
namespace vantrel::sound {
class SoundManager;
}
namespace vantrel::loader {
class CoreResourceLoader;
}

namespace vantrel::state {

class GameStateData;
class StateDO;
class UltimateStateLoader;

// One screen-filling mode of the game. Made by the injector for one visit;
// the state manager drives it from request to departure. A state asks for
// another by dispatching a state request on itself.
class GameState : public foundation::events::EventDispatcher {
 public:
  static constexpr const char* COMPLETE_LOAD_SERVER_DATA = "completeLoadServerData";
  static constexpr const char* HIDE_COMPLETE = "hide_complete";
  static constexpr const char* SHOW_COMPLETE = "show_complete";

  GameState();
  ~GameState() override;

  virtual void postConstruct() {}
  virtual void setData(std::shared_ptr<GameStateData> data) { _stateData = std::move(data); }
  virtual void initilizeLoad() {}
  virtual bool getAnimation(GameState* oldState);
  virtual std::string stateName() const;
  virtual foundation::geom::Rectangle stateBounds() const;
  virtual void initialize();
  virtual windows::dialogManager::DialogManager* dialogManager() const { return _dialogManager.get(); }
  virtual lumen::display::DisplayObjectContainer* container() const { return nullptr; }
  virtual lumen::display::DisplayObjectContainer* uiContainer() const { return nullptr; }
  virtual bool needLoadServerData() { return false; }
  // A state that needs server data dispatches "completeLoadServerData" on
  // itself once it is in.
  virtual void loadServerData() {}
  virtual bool needLoad() { return false; }
  virtual void createLoadTasks(UltimateStateLoader& loader);
  // The resource loader holding the state's resources, not yet started.
  virtual std::shared_ptr<loader::CoreResourceLoader> load();
  virtual void start();
  virtual void show();
  virtual void hide();
  virtual void showUI() {}
  virtual void hideUI() {}
  virtual void resize() {}
  virtual void stop() { _initialized = false; }
  virtual bool initialized() const { return _initialized; }
  virtual bool active() const { return _active; }
  virtual void active(bool value) { _active = value; }
  virtual const std::shared_ptr<GameStateData>& data() const { return _stateData; }
  // The state's UI screen, for the tutorial; none in the base.
  virtual foundation::Object* ui() const { return nullptr; }
  virtual std::shared_ptr<StateDO> createStateDO();
  // Whether the state consumed the back button.
  virtual bool onEscapeButtonClicked() { return false; }
  virtual void lockStateAssets() {}
  virtual void unlockStateAssets() {}
  virtual void addStateInformationForAnalytics(foundation::Value& /*params*/) {}

  // The player's way back to the state left before: asks for it only when
  // there is one (the first state of a run has none); true when asked.
  bool requestLastState();

  // The class name without its namespace: the channel subclasses log on.
  const std::string& debugChannelName() const;

 protected:
  std::shared_ptr<windows::dialogManager::DialogManager> _dialogManager;
  std::shared_ptr<sound::SoundManager> _soundManager;
  std::shared_ptr<GameStateData> _stateData;
  bool _initialized = false;
  bool _active = false;
  // Filled on first use: a base constructor cannot see the subclass's name.
  mutable std::string _debugChannelName;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::state
