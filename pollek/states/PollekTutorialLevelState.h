#pragma once
#include "pollek/states/PollekLevelState.h"

namespace pollek::states {

// The title's level under a tutorial ("tutorial_level"): the title's board
// and dialogs, no music of its own when shown, a preview of the level's
// mechanic before play begins under the tutorial, and no next level after
// a win.
class PollekTutorialLevelState : public PollekLevelState {
 public:
  static constexpr const char* OPEN_BOOSTER_SOUND = "5_Magi_ball_appear";

  using PollekLevelState::PollekLevelState;
  ~PollekTutorialLevelState() override;

  std::string stateName() const override;
  void onCloseGameGoal() override;
  void playMusicAtTheBeginningState() override {}
  bool needOpenNextLevel() override { return false; }
  bool isTutorialState() const override { return true; }
  void addOpenEffect(const std::string& booster) override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::states
