#pragma once
#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::state::loadTasks {

// Chooses the friends shown on friend stones from the avatar cache.
class PrepareFriendStoneAssets : public AbstractLoadTask {
 public:
  static constexpr int COUNT_PER_FRAME = 60;

  bool needLoad() override;
  std::string name() const override { return "PrepareFriendStoneAssets"; }
  bool backgroundTask() const override { return true; }
  double percents() const override { return 0; }
  void loadInternal() override;
  void destroy() override {}

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
