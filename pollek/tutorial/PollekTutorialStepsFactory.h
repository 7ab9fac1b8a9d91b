/*
 * Declares a factory that overrides createStep for one extra tutorial type and leaves the rest to
 * its base.
 */
#pragma once
#include <memory>

#include "vantrel/tutorial/TutorialStepsFactory.h"

namespace pollek::tutorial {

// The engine's steps plus the title's cook-book lesson.
class PollekTutorialStepsFactory : public vantrel::tutorial::TutorialStepsFactory {
 public:
  // Compared as a whole string with stepData->tutorialType, so case matters.
  static constexpr const char* TYPE_COOKBOOK = "cookbook";

  ~PollekTutorialStepsFactory() override;
  std::shared_ptr<vantrel::tutorial::steps::TutorialStepsBase> createStep(
      const std::shared_ptr<vantrel::domain::tutorial::TutorialData>& data) override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::tutorial
