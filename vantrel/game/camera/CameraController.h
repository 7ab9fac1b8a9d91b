#pragma once
#include "foundation/Object.h"

namespace vantrel::game::camera {

// The level's camera over large boards, as the target lists ask for it.
class CameraController : public foundation::Object {
 public:
  CameraController();
  ~CameraController() override;
  // True from the decision to move to another camera until it is set.
  virtual bool cameraBeChenged() const { return false; }
};

}  // namespace vantrel::game::camera
