#pragma once
#include "pollek/states/PollekLevelState.h"

namespace pollek::states {

// The title's level under a tutorial ("tutorial_level"): the title's board
// and dialogs, the level music from the start, and play begins under the
// tutorial once the goal dialog has closed.
class PollekTutorialLevelState : public PollekLevelState {
 public:
  using PollekLevelState::PollekLevelState;
  ~PollekTutorialLevelState() override;

  std::string stateName() const override;
  void onCloseGameGoal() override;
  void playMusicAtTheBeginningState() override;
  bool needOpenNextLevel() override { return false; }
  bool isTutorialState() const override { return true; }
  void addOpenEffect(const std::string& booster) override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
