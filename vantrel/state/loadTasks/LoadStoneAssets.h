#pragma once
#include <memory>

#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::state::loadTasks {

// Configures the stone assets (their armature, effect and score-text pools)
// while they are not fully configured.
class LoadStoneAssets : public AbstractLoadTask {
 public:
  static constexpr const char* STEP = "PreloaderTaskLoadStoneAssets";

  bool needLoad() override;
  std::string name() const override { return "LoadStoneAssets"; }
  double percents() const override { return 0.05; }
  void loadInternal() override;
  void destroy() override {}

 private:
  void onCompleteCallback();

  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
