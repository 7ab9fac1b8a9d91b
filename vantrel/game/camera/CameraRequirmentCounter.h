#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game {
class LevelCounter;
}

namespace vantrel::game::camera {

// A copy of counters taken when a camera's goals start counting, next to
// the live counters it was taken from. Filled by the camera logic.
class CameraRequirmentCounter : public foundation::Object {
 public:
  CameraRequirmentCounter() = default;

  bool active = false;
  std::shared_ptr<LevelCounter> counter;
  std::shared_ptr<LevelCounter> baseCounter;
  bool boss = false;
};

using CameraRequirmentCounterPtr = std::shared_ptr<CameraRequirmentCounter>;

}  // namespace vantrel::game::camera
