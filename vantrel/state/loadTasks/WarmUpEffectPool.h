#pragma once
#include "vantrel/state/loadTasks/WarmUpPoolTask.h"

namespace vantrel::state::loadTasks {

// Makes the level's effect clips ahead of play, a frame's worth at a time on
// the display clock, so that the loading screen keeps moving and the first
// cascades allocate nothing. Needed while the effects pool has clips queued.
class WarmUpEffectPool : public WarmUpPoolTask {
 public:
  static constexpr int COUNT_PER_FRAME = 60;
  static constexpr const char* STEP = "PreloaderTaskWarmUpEffectPool";

  bool needLoad() override;
  std::string name() const override { return "WarmUpEffectPool"; }
  double percents() const override { return 0.1; }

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
