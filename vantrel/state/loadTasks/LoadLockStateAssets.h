#pragma once
#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::state::loadTasks {

// Lets the new state pin the asset libraries it needs.
class LoadLockStateAssets : public AbstractLoadTask {
 public:
  bool needLoad() override { return true; }
  std::string name() const override { return "LoadLockStateAssets"; }
  double percents() const override { return 0; }
  void loadInternal() override;
  void destroy() override {}

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
