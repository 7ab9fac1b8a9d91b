/*
 * Stores a goal and gathers its counters, refusing to add one until a first reset has made the
 * list.
 */
#include "vantrel/game/camera/CameraRequirement.h"

#include "foundation/errors/IllegalOperationError.h"

namespace vantrel::game::camera {

CameraRequirement::CameraRequirement(std::shared_ptr<requirements::LevelRequirement> requirement)
    : _requirement(std::move(requirement)) {}

CameraRequirement::~CameraRequirement() = default;

void CameraRequirement::addCounter(CameraRequirmentCounterPtr counter) {
  if (!_counters) throw foundation::errors::IllegalOperationError("CameraRequirement counters are not reset");
  _counters->push_back(std::move(counter));
}

// A new list replaces the old one, so whoever copied the earlier pointer keeps the old counters.
void CameraRequirement::resetCounters() { _counters = std::make_shared<CounterList>(); }

}  // namespace vantrel::game::camera
