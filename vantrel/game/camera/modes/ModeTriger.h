#pragma once
#include "vantrel/game/camera/modes/CameraMode.h"

namespace vantrel::game {
class LevelCounter;
}
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
class BossFightController;
}  // namespace vantrel::game::core::controllers::bossFight

namespace vantrel::game::camera::modes {

// Trigger cameras: the board moves on to the next camera once that camera's
// own goals are met since its counters were prepared (all of them, or any
// one, by its trigger mode). Only ever moves forward.
class ModeTriger : public CameraMode {
 public:
  CameraPtr findCamera() override;
  CameraPtr getStartCamera() override;
  CameraPtr getNextFeasibleCamera(const CameraPtr& camera) override;
  CameraPtr getCameraNearRespawns() override;

  // Prepares the counters of the camera after `camera`; past the last one
  // nothing, or the first camera when enclosedCircle.
  virtual void makeRequirementsCopy(const CameraPtr& camera, bool enclosedCircle);
  virtual void copyRequirementsIntoCamera(const CameraPtr& camera);
  virtual bool hasNextCamera();
  virtual bool isCameraHasFeasibililyCondition(const CameraPtr& camera);

 private:
  INJECT_DECLARE();

  core::controllers::bossFight::BossFightController* _bossFightController = nullptr;
  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  LevelCounter* _counter = nullptr;
};

}  // namespace vantrel::game::camera::modes
