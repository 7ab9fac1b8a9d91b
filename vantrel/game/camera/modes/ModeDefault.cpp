/*
 * Finds the camera by trying windows on the field itself, stepping forward from the current
 * camera. The field is turned to each candidate during the walk, and findCamera puts the current
 * camera back before it returns.
 */
#include "vantrel/game/camera/modes/ModeDefault.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/camera/CameraItem.h"

namespace vantrel::game::camera::modes {

CameraMode::CameraPtr ModeDefault::getStartCamera() { return firstCamera(); }

CameraMode::CameraPtr ModeDefault::findCamera() {
  CameraPtr camera = _currentCamera;
  if (!camera) return nullptr;
  while (true) {
    const int index = getIndex(camera.get());
    // The last camera is accepted without a target test. With three cameras, the current at index
    // 0 and targets only in the third window, the walk ends at index 2.
    if (index + 1 >= static_cast<int>(_camerasList.size()) || anyTargetVisible()) break;
    camera = _camerasList[static_cast<std::size_t>(index + 1)];
    _gameField->setCamera(camera);
    _gameField->resetCheckers();
  }
  _gameField->setCamera(_currentCamera);
  return camera;
}

bool ModeDefault::anyTargetVisible() { return _completeController->anyTargetVisible(); }

INJECT_CLASS(ModeDefault, "com.tramlo.vantrel.game.camera.modes.ModeDefault",
             "com.tramlo.vantrel.game.camera.modes.CameraMode", nullptr)
    .ctor<>();

}  // namespace vantrel::game::camera::modes
