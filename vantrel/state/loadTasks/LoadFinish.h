#pragma once
#include "display/game/Delayed.h"
#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::state {
class StateManager;
}
namespace vantrel::state::loadViews {
class ILoadView;
}

namespace vantrel::state::loadTasks {

// The hand-over from the old state to the new one: hide the old, let the
// view cover the switch, switch, release unused resources, uncover.
class LoadFinish : public AbstractLoadTask {
 public:
  static constexpr float RELEASE_DELAY = 0.01f;
  bool needLoad() override { return true; }
  std::string name() const override { return "LoadFinish"; }
  double percents() const override { return 0.01; }
  void loadInternal() override;
  void destroy() override;

 private:
  void onHideComplete(foundation::events::Event& event);
  void preStateView();
  void onPreStateView();
  void releaseResources();
  void onResourcesReleased();
  void onEndView() { dispatchCompleteEvent(); }

  std::shared_ptr<loadViews::ILoadView> _loadView;
  std::shared_ptr<StateManager> _stateManager;
  bool _hiding = false;
  game::Delayed::Owned _release{game::Delayed::Callback0(this, &LoadFinish::releaseResources)};
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
