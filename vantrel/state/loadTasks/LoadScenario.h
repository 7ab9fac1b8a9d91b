/*
 * Declares a step that holds the load back until the injected scenario has completed, and passes
 * at once when there is none.
 */
#pragma once
#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::app {
class GameInitScenario;
}

namespace vantrel::state::loadTasks {

// Waits for the start-up scenario; it does not start it.
class LoadScenario : public AbstractLoadTask {
 public:
  static constexpr const char* STEP = "PreloaderTaskLoadScenario";
  bool needLoad() override;
  std::string name() const override { return "LoadScenario"; }
  // Zero weight: the wait adds nothing to the overall progress.
  double percents() const override { return 0; }
  void loadInternal() override;
  void destroy() override;

 private:
  void onComplete(foundation::events::Event& event);
  void finish();
  std::shared_ptr<app::GameInitScenario> _initScenario;
  // True only while attached to the scenario.
  bool _listening = false;
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
