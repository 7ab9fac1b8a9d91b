/*
 * Declares the view that leaves the preloader on screen during the first load. Only progress and
 * the end of the load touch the preloader; the opening steps just pass control on.
 */
#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/state/loadViews/ILoadView.h"

namespace vantrel::app {
class BasePreloader;
class GameInitScenario;
}  // namespace vantrel::app

namespace vantrel::state::loadViews {

// The first state's view: the preloader's screen stays, and its bar is
// taken over once the load passes half way.
class FirstLoadView : public foundation::Object, public ILoadView {
 public:
  // The first whole percent that is passed to the bar: 50 is still ignored, 51 is not.
  static constexpr int TAKE_OVER_FROM = 51;

  void manager(StateManager* value) override { _stateManager = value; }
  void progressVisible(bool) override {}
  void initialize() override;
  void setStates(std::shared_ptr<GameState> oldState, std::shared_ptr<GameState> newState) override;
  void updateProgress(int value) override;
  bool checkNeedHelp(GameState*) override { return false; }
  void resize() override {}
  void startView(Done onComplete) override;
  void preStateView(Done onComplete) override;
  void endView(Done onComplete) override;
  // Ends the view the same way, with no one to call back.
  void killView() override { endView(nullptr); }

 private:
  app::BasePreloader* preloader() const;

  std::shared_ptr<app::GameInitScenario> _initScenario;
  StateManager* _stateManager = nullptr;
  // Weak, so that the view does not keep the state alive.
  std::weak_ptr<GameState> _state;
  // Not owned; preloader() checks it against the current instance before use.
  app::BasePreloader* _preloader = nullptr;
  bool _tookOver = false;
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadViews
