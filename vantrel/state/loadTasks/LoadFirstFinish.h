#pragma once
#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::state {
class StateManager;
}
namespace vantrel::state::loadViews {
class ILoadView;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace vantrel::state::loadTasks {

// The hand-over from the preloader to the first state. It completes before
// the view ends, so the first state starts as early as it can.
class LoadFirstFinish : public AbstractLoadTask {
 public:
  static constexpr const char* STEP = "PreloaderStartedState";
  bool needLoad() override { return true; }
  std::string name() const override { return "LoadFirstFinish"; }
  double percents() const override { return 0; }
  void loadInternal() override;
  void destroy() override {}

 protected:
  // A title's hook at the switch.
  virtual void startState() {}

 private:
  void onPreStateView();
  void onGameStarted();

  std::shared_ptr<StateManager> _stateManager;
  std::shared_ptr<windows::dialogManager::DialogManager> _dialogManager;
  std::shared_ptr<loadViews::ILoadView> _loadView;
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
