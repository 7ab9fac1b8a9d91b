#pragma once
#include <memory>

#include "vantrel/tutorial/steps/TutorialMapDialogSteps.h"

namespace vantrel::domain {
class LevelResultDO;
}

namespace vantrel::tutorial::steps {

// The leaderboard lesson: on the map after the first completion of its
// level, once the map's dialogs are done, through the rating button, the
// reward row and the info button. At most once per run.
class TutorialLeaderboardSteps : public TutorialMapDialogSteps {
 public:
  using TutorialMapDialogSteps::TutorialMapDialogSteps;
  ~TutorialLeaderboardSteps() override;

  void subscribe() override;
  // A dialog opening does not start this lesson.
  void openDialogHandler(foundation::events::Event&) override {}
  // Each dialog closed on the map is a new chance to start.
  void closeDialogHandler(foundation::events::Event& event) override;
  // Closing a dialog does not end this lesson.
  void addHandlers() override {}
  void removeHandlers() override;

  // --- in slot order ---
  virtual void mapTrigerScriptHandler(foundation::events::Event& event);
  virtual void mapStateStopHandler(foundation::events::Event& event);
  virtual void startLeaderboardTutorial(bool immidiately);

 protected:
  // Whether the game server connection is online.
  virtual bool online() const;
  // The last ended level was this lesson's level, completed for the first
  // time, and the current state shows its screen.
  bool levelConditions() const;

  domain::LevelResultDO* _lR = nullptr;
  foundation::events::EventListener _onMapWindows{this, &TutorialLeaderboardSteps::mapTrigerScriptHandler};
  foundation::events::EventListener _onMapStop{this, &TutorialLeaderboardSteps::mapStateStopHandler};
};

}  // namespace vantrel::tutorial::steps
