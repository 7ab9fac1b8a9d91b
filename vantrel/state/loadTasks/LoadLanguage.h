#pragma once
#include "vantrel/state/loadTasks/ResourceLoadTask.h"

namespace vantrel::loader {
class CoreLoaderBase;
}

namespace vantrel::state::loadTasks {

// Loads the language file when the catalogue says it is due.
class LoadLanguage : public ResourceLoadTask {
 public:
  bool needLoad() override;
  std::string name() const override { return "LoadLanguage"; }
  double percents() const override { return 0.05; }
  void loadInternal() override;

 protected:
  const char* step() const override { return "PreloaderTaskLoadLanguage"; }

 private:
  std::shared_ptr<loader::CoreLoaderBase> _coreLoader;
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
