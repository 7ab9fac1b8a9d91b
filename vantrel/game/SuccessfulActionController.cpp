#include "vantrel/game/SuccessfulActionController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::game {

SuccessfulActionController::SuccessfulActionController() = default;
SuccessfulActionController::~SuccessfulActionController() = default;

void SuccessfulActionController::setRequirements(const GoalList& goals) {
  _uiRequirementList.clear();
  for (const auto& goal : goals)
    if (goal) _uiRequirementList.push_back(goal->getType());
  // Until a move starts the start values are not read: their keys are made
  // now, so that the first move only assigns them.
  if (!_started) {
    _startValues.resize(_uiRequirementList.size());
    for (std::size_t i = 0; i < _uiRequirementList.size(); ++i) _startValues[i] = {_uiRequirementList[i], 0};
  }
}

void SuccessfulActionController::startMove() {
  _success = false;
  _started = counter != nullptr;
  if (!_started) return;
  // Assigned in place: the keys' room stays from the last move.
  _startValues.resize(_uiRequirementList.size());
  for (std::size_t i = 0; i < _uiRequirementList.size(); ++i) {
    _startValues[i].first = _uiRequirementList[i];
    _startValues[i].second = counter->getValue(_uiRequirementList[i]);
  }
}

void SuccessfulActionController::endMove() {
  _success = false;
  for (const std::string& key : _uiRequirementList)
    if (check(key)) {
      _success = true;
      return;
    }
}

bool SuccessfulActionController::check(const std::string& key) const {
  if (!_started || !counter) return false;
  // Looked up by key: the goals may be set again while a move runs.
  std::size_t at = 0;
  while (at < _startValues.size() && _startValues[at].first != key) ++at;
  if (at == _startValues.size()) return false;
  const std::int32_t now = counter->getValue(key);
  const std::int32_t before = _startValues[at].second;
  if (key == StoneType::WATER->name()) return now < before;
  return now != before;
}

INJECT_CLASS(SuccessfulActionController, "com.tramlo.vantrel.game.SuccessfulActionController", nullptr,
             R"({"vars":[{"name":"counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"}]})")
    .ctor<>()
    .field("counter", &SuccessfulActionController::counter);

}  // namespace vantrel::game
