/*
 * Supplies what the camera modes share: the level's cameras, the current one, and searches by
 * distance, window and index. The choosing methods here answer null, so a mode that overrides only
 * some of them offers no camera for the rest. The setters have to run before a search can find
 * anything.
 */
#include "vantrel/game/camera/modes/CameraMode.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"

namespace vantrel::game::camera::modes {

CameraMode::CameraMode() = default;
CameraMode::~CameraMode() = default;

CameraMode::CameraPtr CameraMode::findCamera() { return nullptr; }
CameraMode::CameraPtr CameraMode::getStartCamera() { return nullptr; }
CameraMode::CameraPtr CameraMode::getNextFeasibleCamera(const CameraPtr&) { return nullptr; }
CameraMode::CameraPtr CameraMode::getCameraNearRespawns() { return nullptr; }

// Squared distance, with no root taken: (0,0) to (3,4) gives 25. That is enough for comparing, but
// it is not a length in cells. Widening to double before subtracting keeps the difference from
// overflowing int.
double CameraMode::distance(int x1, int y1, int x2, int y2) {
  const double dx = static_cast<double>(x1) - x2;
  const double dy = static_cast<double>(y1) - y2;
  return dx * dx + dy * dy;
}

CameraMode::CameraPtr CameraMode::findNearestCamera(const GameStone& stone) {
  CameraPtr best;
  double bestDistance = NO_DISTANCE;
  for (const CameraPtr& camera : _camerasList) {
    const double d = distance(camera->posX(), camera->posY(), stone.posX(), stone.posY());
    // The cheap comparison comes first, so the window test runs just for cameras closer than the
    // best so far.
    if (d < bestDistance &&
        _cameraController->checkInsideCamera(stone.posX(), stone.posY(), camera->posX(), camera->posY())) {
      best = camera;
      bestDistance = d;
    }
  }
  // Null when the list is empty or no window holds the stone.
  return best;
}

void CameraMode::setCamerasList(const CameraList& list) { _camerasList = list; }

void CameraMode::setCurrentCamera(CameraPtr camera) { _currentCamera = std::move(camera); }

// Compares addresses, so two cameras at the same position keep separate indexes. Callers that add
// 1 turn the -1 of an absent camera into 0, the first entry.
int CameraMode::getIndex(const CameraItem* camera) const {
  for (std::size_t i = 0; i < _camerasList.size(); ++i) {
    if (_camerasList[i].get() == camera) return static_cast<int>(i);
  }
  return -1;
}

#define CAMERA_MODE_VARS                                                                                          \
  R"({"name":"_completeController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)" \
  R"({"name":"_gameField","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"  \
  R"({"name":"_cameraController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.camera.CameraController"})"

INJECT_CLASS(CameraMode, "com.tramlo.vantrel.game.camera.modes.CameraMode", nullptr,
             R"({"vars":[)" CAMERA_MODE_VARS R"(]})")
    .ctor<>()
    .field("_completeController", &CameraMode::_completeController)
    .field("_gameField", &CameraMode::_gameField)
    .field("_cameraController", &CameraMode::_cameraController);

}  // namespace vantrel::game::camera::modes
