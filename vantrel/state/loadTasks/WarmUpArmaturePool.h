#pragma once
#include "vantrel/state/loadTasks/WarmUpPoolTask.h"

namespace vantrel::state::loadTasks {

// Builds the stone armatures ahead of play, a frame's worth at a time on the
// display clock, so that the loading screen keeps moving.
class WarmUpArmaturePool : public WarmUpPoolTask {
 public:
  static constexpr int COUNT_PER_FRAME = 30;
  static constexpr const char* STEP = "PreloaderTaskWarmUpStonesPool";

  bool needLoad() override;
  std::string name() const override { return "WarmUpArmaturePool"; }
  double percents() const override { return 0.3; }

 protected:
  bool nothingToWarm() const override;
  bool poolReady() const override;
  void warmUpNext() override;
  int warmedUpCount() const override;
  int totalCount() const override;
  const char* step() const override { return STEP; }

  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
