/*
 * Looks up a step's text by action id, so action 3 asks for "textNum3" in the step's domain.
 */
#include "vantrel/tutorial/steps/TutorialStepsBase.h"

#include "vantrel/resources/T.h"

namespace vantrel::tutorial::steps {

TutorialStepsBase::~TutorialStepsBase() = default;

std::string TutorialStepsBase::domainText(int actionId) const {
  return resources::T::domainText(translationDomain().value_or(std::string()), "textNum" + std::to_string(actionId));
}

}  // namespace vantrel::tutorial::steps
