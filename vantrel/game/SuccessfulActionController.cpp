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
}

void SuccessfulActionController::startMove() {
  _success = false;
  if (!counter) {
    _startCounter = nullptr;
    return;
  }
  // Only this controller reads the copy: the last move's is written over,
  // in place, rather than a new counter made at every move.
  if (_startCounter)
    _startCounter->data()->assign(*counter->data());
  else
    _startCounter = counter->copy();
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
  if (!_startCounter || !counter) return false;
  const std::int32_t now = counter->getValue(key);
  const std::int32_t before = _startCounter->getValue(key);
  if (key == StoneType::WATER->name()) return now < before;
  return now != before;
}

INJECT_CLASS(SuccessfulActionController, "com.tramlo.vantrel.game.SuccessfulActionController", nullptr,
             R"({"vars":[{"name":"counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"}]})")
    .ctor<>()
    .field("counter", &SuccessfulActionController::counter);

}  // namespace vantrel::game
