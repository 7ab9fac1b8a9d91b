#pragma once
// m3start --map-lesson-leaderboard: no game server answers a run of m3start,
// so the connection the leaderboard lesson waits for never stands. The run's
// tutorial factory makes that lesson's step with the connection taken as up;
// everything else of the lesson is the game's own.
#include <memory>
#include <string>

#include "vantrel/domain/tutorial/TutorialData.h"
#include "vantrel/domain/tutorial/TutorialStepData.h"
#include "vantrel/tutorial/TutorialStepsFactory.h"
#include "vantrel/tutorial/steps/TutorialLeaderboardSteps.h"

namespace m3start {

class ConnectedLeaderboardSteps : public vantrel::tutorial::steps::TutorialLeaderboardSteps {
 public:
  using TutorialLeaderboardSteps::TutorialLeaderboardSteps;

 protected:
  bool online() const override { return true; }
};

class ConnectedLessonsFactory : public vantrel::tutorial::TutorialStepsFactory {
 public:
  // Set before the application starts.
  static bool& enabled() {
    static bool value = false;
    return value;
  }
  std::shared_ptr<vantrel::tutorial::steps::TutorialStepsBase> createStep(
      const std::shared_ptr<vantrel::domain::tutorial::TutorialData>& data) override {
    const auto* step = data ? data->stepData.get() : nullptr;
    if (step && step->tutorialType.value_or(std::string()) == "leaderboard")
      return std::make_shared<ConnectedLeaderboardSteps>(data);
    return TutorialStepsFactory::createStep(data);
  }
};

}  // namespace m3start
