#pragma once
#include "vantrel/state/loadTasks/ResourceLoadTask.h"

namespace vantrel::state::loadTasks {

// Loads the resources the new state put into its own loader.
class LoadStaticData : public ResourceLoadTask {
 public:
  bool needLoad() override;
  std::string name() const override { return "LoadStaticData"; }
  double percents() const override { return 0.3; }
  void loadInternal() override;

 protected:
  const char* step() const override { return "PreloaderTaskLoadStaticData"; }

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
