#pragma once
#include <memory>

#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::loader {
class CoreLoaderBase;
class CoreResourceLoader;
}  // namespace vantrel::loader

namespace vantrel::state::loadTasks {

// Loads the board effects library ("GFX") through its own loader when no
// library of that name is registered yet.
class LoadEffectsAtlasCore : public AbstractLoadTask {
 public:
  static constexpr const char* STEP = "PreloaderTaskLoadFieldCore";

  ~LoadEffectsAtlasCore() override;

  bool needLoad() override;
  std::string name() const override { return "LoadEffectsAtlasCore"; }
  double percents() const override { return 0.3; }
  void loadInternal() override;
  void destroy() override;
  void dispatchCompleteEvent() override;

 private:
  void loadProgressHandler(foundation::events::Event& event);
  void loadCompleteHandler(foundation::events::Event& event);
  void listen(bool on);

  std::shared_ptr<loader::CoreLoaderBase> _coreLoader;
  loader::CoreResourceLoader* _loader = nullptr;
  bool _listening = false;

  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
