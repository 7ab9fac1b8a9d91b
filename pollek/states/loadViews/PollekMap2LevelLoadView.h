#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/state/loadViews/ILoadView.h"

namespace foundation::events {
class Event;
}
namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
}
namespace tween {
class Tween;
}
namespace pollek::preloader {
class PollekLumenProgressBar;
}

namespace pollek::states::loadViews {

// Between the map and a level: no curtain; the new screen slides in
// vertically and pushes the old one out. From the map the level drops in from
// above; from a level the map rises from below. Needs both states.
class PollekMap2LevelLoadView : public foundation::Object, public vantrel::state::loadViews::ILoadView {
 public:
  static constexpr float SLIDE_TIME = 1.5f;
  static constexpr const char* PROGRESS_BAR_NAME = "_progressBar";

  PollekMap2LevelLoadView();
  ~PollekMap2LevelLoadView() override;

  void initialize() override;
  void updateProgress(int value) override;
  void resize() override;
  virtual void initView();
  void setStates(std::shared_ptr<vantrel::state::GameState> oldState,
                 std::shared_ptr<vantrel::state::GameState> newState) override;
  void manager(vantrel::state::StateManager* value) override { _stateManager = value; }
  void startView(Done onComplete) override;
  void endView(Done onComplete) override;
  // Ends the view without calling anything back.
  void killView() override;
  void preStateView(Done onComplete) override;
  virtual void onResize(foundation::events::Event& event);
  virtual void onTweenComplete();
  bool checkNeedHelp(vantrel::state::GameState*) override { return false; }
  virtual void removeView();
  void progressVisible(bool value) override;

  preloader::PollekLumenProgressBar* progressBar() const { return _progressBar.get(); }
  // While the two screens move.
  bool sliding() const { return !_tweens.empty(); }

 private:
  void listenResize(bool on);
  // The map's layer lies above the level's: for the slide the level is put
  // above it, and back afterwards.
  void raiseLevel(lumen::display::DisplayObjectContainer* level, lumen::display::DisplayObjectContainer* map);
  void restoreOrder();

  vantrel::state::StateManager* _stateManager = nullptr;
  std::shared_ptr<vantrel::state::GameState> _oldState;
  std::shared_ptr<vantrel::state::GameState> _newState;
  Done _callback;
  lumen::display::DisplayObjectContainer* _container = nullptr;
  std::shared_ptr<preloader::PollekLumenProgressBar> _progressBar;
  std::vector<std::shared_ptr<tween::Tween>> _tweens;
  bool _listening = false;
  bool _slideStarted = false;
  std::weak_ptr<lumen::display::DisplayObject> _raised;
  int _raisedFrom = -1;
  INJECT_DECLARE();
};

}  // namespace pollek::states::loadViews
