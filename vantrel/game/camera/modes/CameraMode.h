#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class GameField;
class GameStone;
class LevelCompleteController;
}  // namespace vantrel::game

namespace vantrel::game::camera {
class CameraController;
class CameraItem;
}  // namespace vantrel::game::camera

namespace vantrel::game::camera::modes {

// Decides which camera a level starts on and which one the board should be
// on now. One instance of each mode serves every level: the controller
// injects the level's services into it and hands it the level's cameras.
// The injected services are back references into the level's context.
class CameraMode : public foundation::Object {
 public:
  using CameraPtr = std::shared_ptr<CameraItem>;
  using CameraList = std::vector<CameraPtr>;

  CameraMode();
  ~CameraMode() override;

  // None or the current camera means "stay".
  virtual CameraPtr findCamera();
  virtual CameraPtr getStartCamera();
  // The camera nearest to the stone among those whose window holds it;
  // the first in list order on equal distances.
  virtual CameraPtr findNearestCamera(const GameStone& stone);
  virtual void setCamerasList(const CameraList& list);
  virtual void setCurrentCamera(CameraPtr camera);
  virtual CameraPtr getNextFeasibleCamera(const CameraPtr& camera);
  virtual CameraPtr getCameraNearRespawns();
  // -1 when absent.
  virtual int getIndex(const CameraItem* camera) const;

  const CameraList& camerasList() const { return _camerasList; }
  const CameraPtr& currentCamera() const { return _currentCamera; }

  static constexpr double NO_DISTANCE = 2139095039.0;

 protected:
  INJECT_DECLARE();

  CameraPtr firstCamera() const { return _camerasList.empty() ? nullptr : _camerasList.front(); }
  static double distance(int x1, int y1, int x2, int y2);

  LevelCompleteController* _completeController = nullptr;
  GameField* _gameField = nullptr;
  CameraController* _cameraController = nullptr;
  CameraList _camerasList;
  CameraPtr _currentCamera;
};

}  // namespace vantrel::game::camera::modes
