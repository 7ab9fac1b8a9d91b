/*
 * Steps a boss task's countdown towards zero and marks the step that gets there.
 */
#include "vantrel/game/core/controllers/bossFight/BossFightData.h"

#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::game::core::controllers::bossFight {

BossFightData::BossFightData(std::shared_ptr<requirements::LevelRequirement> requirement)
    : _requirement(std::move(requirement)) {}
BossFightData::~BossFightData() = default;

int BossFightData::queue() const { return _requirement ? _requirement->queue : 0; }

void BossFightData::updateMovesToActive(int value) {
  _movesToActive = value;
  _needUpdateMoves = false;
}

void BossFightData::decrementMoves() {
  if (_movesToActive < 1) return;
  // Raised by the step from 1 to 0: a countdown of 2 needs two calls, and updateMovesToActive(0)
  // reaches zero without raising it.
  if (_movesToActive == 1) _decrementComplete = true;
  --_movesToActive;
}

}  // namespace vantrel::game::core::controllers::bossFight
