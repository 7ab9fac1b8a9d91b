#pragma once
#include "vantrel/state/ExtendedLevelState.h"

namespace pollek::states {

// The title's level state ("level_state"): its level wiring, and the
// life-loss dialog in place of the retry dialog.
class PollekLevelState : public vantrel::state::ExtendedLevelState {
 public:
  static constexpr const char* LOOSE_LIFE_DIALOG = "LooseLifeTemplate";

  using ExtendedLevelState::ExtendedLevelState;
  ~PollekLevelState() override;

  vantrel::LevelWiring levelWiring() const override;
  void showLooseDialog(foundation::events::Event& event) override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
