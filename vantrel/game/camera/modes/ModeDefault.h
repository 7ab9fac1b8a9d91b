#pragma once
#include "vantrel/game/camera/modes/CameraMode.h"

namespace vantrel::game::camera::modes {

// Stays while the window holds something to play for, else walks forward
// to the first window that does, or to the last camera.
class ModeDefault : public CameraMode {
 public:
  CameraPtr findCamera() override;
  CameraPtr getStartCamera() override;
  virtual bool anyTargetVisible();

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::camera::modes
