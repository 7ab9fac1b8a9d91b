#pragma once
#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::loader {
class CoreResourceLoader;
}

namespace vantrel::state::loadTasks {

// A task that drives one resource loader: every progress and the
// completion restart the first load's stuck timer.
class ResourceLoadTask : public AbstractLoadTask {
 public:
  void destroy() override;

 protected:
  // Listens to the loader and starts it.
  void run(loader::CoreResourceLoader* loader);
  virtual const char* step() const = 0;
  void onProgress(foundation::events::Event& event);
  void onComplete(foundation::events::Event& event);

  loader::CoreResourceLoader* _loader = nullptr;
  // Keeps a loader that only this task holds (a state's own).
  std::shared_ptr<loader::CoreResourceLoader> _ownLoader;
};

}  // namespace vantrel::state::loadTasks
