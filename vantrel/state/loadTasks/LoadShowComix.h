#pragma once
#include <string>
#include <vector>

#include "vantrel/state/loadTasks/AbstractLoadTask.h"

namespace vantrel::windows::dialogManager {
class DialogManager;
}
namespace vantrel::state::loadViews {
class ILoadView;
}

namespace vantrel::state::loadTasks {

// Plays a level's comic once per run, before the level starts.
class LoadShowComix : public AbstractLoadTask {
 public:
  static constexpr const char* STEP = "PreloaderTaskShowComix";
  static constexpr const char* DIALOG = "COMIX_DIALOG";
  bool needLoad() override;
  std::string name() const override { return "LoadShowComix"; }
  double percents() const override { return 0; }
  void loadInternal() override;
  void destroy() override {}

  // The keys of the comics shown in this run.
  static std::vector<std::string>& shownComixes();

 private:
  void onComixComplete();
  std::shared_ptr<windows::dialogManager::DialogManager> _dialogManager;
  std::shared_ptr<loadViews::ILoadView> _loadView;
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
