/*
 * Hands a step number, fixed at construction, to a callback when the timeline executes the action;
 * the completing action also ends the field's replay state.
 */
#include "vantrel/game/timeline/replay/ReplayStepActions.h"

#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::replay {

ReplayBeforeFrameAction::ReplayBeforeFrameAction(int currentStep, foundation::Callback<void(int)> executeCallback)
    : _currentStep(currentStep), _executeCallback(std::move(executeCallback)) {}
ReplayBeforeFrameAction::~ReplayBeforeFrameAction() = default;

void ReplayBeforeFrameAction::execute() {
  if (_executeCallback) _executeCallback(_currentStep);
}

ReplayCompleteAction::ReplayCompleteAction(int step, foundation::Callback<void(int)> executeCallback)
    : _step(step), _executeCallback(std::move(executeCallback)) {}
ReplayCompleteAction::~ReplayCompleteAction() = default;

void ReplayCompleteAction::execute() {
  // The flag drops before the callback runs, so whatever that calls already finds replay off;
  // without a factory or field the callback still runs.
  if (factory && factory->field) factory->field->replay = false;
  if (_executeCallback) _executeCallback(_step);
}

}  // namespace vantrel::game::timeline::replay
