#pragma once
#include <memory>
#include <string>

#include "vantrel/state/LevelState.h"

namespace vantrel::game::data {
class AvailableMoveStonesCommandData;
}

namespace vantrel::tutorial {

// A level played under a level tutorial ("tutorial_level"). It sits below
// every level state of the game, so its hooks act only where
// `isTutorialState` answers true; `stop` announces itself in every one.
class TutorialLevelState : public state::LevelState {
 public:
  static constexpr const char* STATE_NAME = "tutorial_level";
  static constexpr const char* MAIN_THEME = "music_gameplay";
  static constexpr const char* OPEN_BOOSTER_SOUND = "5_Magi_ball_appear";

  using LevelState::LevelState;
  ~TutorialLevelState() override;

  // --- overridden, in slot order ---
  std::string stateName() const override;
  void start() override;
  void show() override;
  void stop() override;
  void playMusicAtTheBeginningState() override;
  std::shared_ptr<FieldBuilderDO> prepareBuilderDO(const domain::UserLevel* userLevel) override;
  void tutorialFinish() override;

  // --- in slot order ---
  virtual bool isTutorialState() const { return true; }
  // Lets play begin under the tutorial; only while the state is active.
  virtual void startTutorial();
  virtual void playMainTheme();
  virtual void addOpenEffect(const std::string& booster);
  virtual void showHero() {}
  virtual void completeTutorial();
  virtual void setAvailableMoveStones(std::shared_ptr<game::data::AvailableMoveStonesCommandData> data);
  virtual void checkOpenBooster();

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::tutorial
