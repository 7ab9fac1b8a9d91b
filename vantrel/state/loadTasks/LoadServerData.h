/*
 * Declares a step that asks the new state for its server data and completes on the state's event.
 */
#pragma once
#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::state::loadTasks {

// Waits for the new state's server data.
class LoadServerData : public AbstractLoadTask {
 public:
  static constexpr const char* STEP = "PreloaderTaskLoadServData";
  bool needLoad() override;
  std::string name() const override { return "LoadServerData"; }
  double percents() const override { return 0; }
  void loadInternal() override;
  void destroy() override;

 private:
  void onData(foundation::events::Event& event);
  // True from the request until the data arrives or destroy() detaches.
  bool _listening = false;
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
