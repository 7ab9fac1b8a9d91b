#include "vantrel/game/camera/CameraController.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game::camera {

CameraController::CameraController() = default;
CameraController::~CameraController() = default;

INJECT_EXTERNAL_CLASS(CameraController, "com.tramlo.vantrel.game.camera.CameraController", nullptr, nullptr).ctor<>();

}  // namespace vantrel::game::camera
