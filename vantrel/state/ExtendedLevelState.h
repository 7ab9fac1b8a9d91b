#pragma once
#include "vantrel/tutorial/TutorialLevelState.h"

namespace vantrel::ui::constructor::elements {
class UIElement;
}

namespace vantrel::state {

// The level state of ordinary levels: the goal dialog, its jingle and the
// level music open the level; a win is presented (boss panels, the
// triple-star animation) before the win dialog; leaving always goes to the map.
class ExtendedLevelState : public tutorial::TutorialLevelState {
 public:
  // How long a boss panel takes to slide away, and the board character's
  // exit before the triple-star animation.
  static constexpr float BOSS_PANEL_DELAY = 0.6f;
  static constexpr float CHARACTER_OUT_DELAY = 1.1f;

  using TutorialLevelState::TutorialLevelState;
  ~ExtendedLevelState() override;

  // --- overridden, in slot order ---
  std::string stateName() const override;
  void onLevelPreviewFinish(foundation::events::Event& event) override;
  void dialogsOnStartClosed() override;
  void playMusicAtTheBeginningState() override {}
  void onLevelComplete(foundation::events::Event& event) override;
  bool needOpenNextLevel() override { return false; }
  bool isTutorialState() const override { return false; }
  // Also drops a win presentation still waiting for its delay.
  void stop() override;

  // --- added, in slot order ---
  virtual void showGameWinBossAnimation(const std::shared_ptr<foundation::Object>& params);
  virtual void showGameTripleStarAnimation(const std::shared_ptr<foundation::Object>& params);
  virtual void superOnLevelComplete();
  virtual void playGameGoalSounds();
  void playMainTheme() override;
  // Sends the board character out before the win presentation; the seconds to wait.
  virtual float characterOut();

 private:
  void presentWin();
  // Slides a panel of the board screen out towards its edge.
  void slideOut(ui::constructor::elements::UIElement* panel);

  // The presentation chosen for the pending win: none, boss, triple star.
  int _presentation = 0;

  INJECT_DECLARE();
};

}  // namespace vantrel::state
