/*
 * Declares the step that starts the loading view and completes when the view calls back.
 */
#pragma once
#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::state::loadViews {
class ILoadView;
}

namespace vantrel::state::loadTasks {

// Opens the loading view.
class LoadStart : public AbstractLoadTask {
 public:
  bool needLoad() override { return true; }
  std::string name() const override { return "LoadStart"; }
  double percents() const override { return 0; }
  void loadInternal() override;
  // Nothing to release: the view's callback is guarded and no longer reaches an abandoned task.
  void destroy() override {}

 private:
  void onStarted() { dispatchCompleteEvent(); }
  std::shared_ptr<loadViews::ILoadView> _loadView;
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
