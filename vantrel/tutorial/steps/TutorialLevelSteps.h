#pragma once
#include "vantrel/tutorial/steps/TutorialActionStepsBase.h"

namespace vantrel::tutorial::steps {

// Stands in for the level step that plays a level's lesson on the board: it
// knows the level action types and makes each an item without utilities yet.
class TutorialLevelSteps : public TutorialActionStepsBase {
 public:
  using TutorialActionStepsBase::TutorialActionStepsBase;

  int level() const override;
  std::optional<std::string> translationDomain() const override { return std::string("tutorial"); }
  ActionPtr getAction(const std::shared_ptr<domain::tutorial::TutorialActionsData>& data) override;
  // Every action is over as soon as it is applied; the last one ends the run.
  void applyActionCallback() override;
  void next() override;
};

}  // namespace vantrel::tutorial::steps
