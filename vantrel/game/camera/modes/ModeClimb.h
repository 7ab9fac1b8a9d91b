#pragma once
#include "vantrel/game/camera/modes/CameraMode.h"

namespace vantrel::game {
class FieldTable;
}
namespace vantrel::game::controllers {
class ClimbController;
}

namespace vantrel::game::camera::modes {

// Follows the climber closest to an active exit, else the first active
// start cell.
class ModeClimb : public CameraMode {
 public:
  CameraPtr findCamera() override;
  CameraPtr getStartCamera() override;

 private:
  INJECT_DECLARE();

  FieldTable* _table = nullptr;
  controllers::ClimbController* _climbController = nullptr;
};

}  // namespace vantrel::game::camera::modes
