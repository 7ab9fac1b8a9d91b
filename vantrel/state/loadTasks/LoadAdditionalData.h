/*
 * Declares a resource step that holds the catalogue and supplies its own load test, weight and
 * step name to the ResourceLoadTask base.
 */
#pragma once
#include "vantrel/state/loadTasks/ResourceLoadTask.h"

namespace vantrel::loader {
class CoreLoaderBase;
}

namespace vantrel::state::loadTasks {

// Loads the catalogue's common data once.
class LoadAdditionalData : public ResourceLoadTask {
 public:
  bool needLoad() override;
  std::string name() const override { return "LoadAdditionalData"; }
  // Six times the 0.05 of LoadLanguage and equal to the weight of LoadStaticData.
  double percents() const override { return 0.3; }
  void loadInternal() override;

 protected:
  const char* step() const override { return "PreloaderTaskLoadAddData"; }

 private:
  std::shared_ptr<loader::CoreLoaderBase> _coreLoader;
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
