#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game::camera {

class CameraItem;

// The level's camera over large boards, as the target lists ask for it.
class CameraController : public foundation::Object {
 public:
  CameraController();
  ~CameraController() override;
  // True from the decision to move to another camera until it is set.
  virtual bool cameraBeChenged() const { return false; }
  // Takes the level's cameras and selects the start camera; without the
  // camera mechanic there are none.
  virtual void initialize() {}
  // Sets the start camera of the current mode on the field.
  virtual void selectStartCamera() {}
  // Whether cell (posX, posY) lies in the window of the camera standing at
  // (cameraPosX, cameraPosY); without the camera mechanic there is none.
  virtual bool checkInsideCamera(int /*posX*/, int /*posY*/, int /*cameraPosX*/, int /*cameraPosY*/) { return false; }
  virtual bool hasAnyCamera() const { return camerasCount() > 0; }
  virtual int camerasCount() const { return 0; }
  // Null outside 0 .. camerasCount() - 1.
  virtual std::shared_ptr<CameraItem> getCamera(int /*index*/) const { return nullptr; }
};

}  // namespace vantrel::game::camera
