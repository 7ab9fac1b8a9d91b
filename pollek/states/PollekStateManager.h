#pragma once
#include <memory>
#include <string>

#include "vantrel/state/M3StateManager.h"

namespace pollek::states {

// The title's state manager: which loading view covers each switch, and the
// main menu as the place a cancelled first load falls back to.
class PollekStateManager : public vantrel::state::M3StateManager {
 public:
  std::string getDefaultStateName() const override;
  std::shared_ptr<vantrel::state::loadViews::ILoadView> createLoadingViewInternal(
      const std::shared_ptr<vantrel::state::GameState>& oldState,
      const std::shared_ptr<vantrel::state::GameState>& newState) override;

  // The granny room is told by its name: its class comes with its own state.
  static bool isGrannyState(const vantrel::state::GameState* state);

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
