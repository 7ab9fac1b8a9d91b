#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/IGameTimelineAction.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class FieldTable;
class GameField;
class GameStone;
class LevelCounter;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class CycleEndController;
}
namespace vantrel::game::selector {
class Area;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::camera {

class CameraItem;
namespace modes {
class CameraMode;
}

// Owns the current camera of a level larger than its played window. Each
// frame with explosions it asks the level's camera mode whether another
// camera is wanted and locks input; at the cascade end, as a cycle-end
// mechanic, it clears the blockers of the window being left when that camera
// asks for it, then switches to the new camera and schedules the move.
class CameraController : public foundation::Object,
                         public timeline::IGameTimelineAction,
                         public timeline::ICycleEndController {
 public:
  static constexpr const char* MODE_DEFAULT = "default";
  static constexpr const char* MODE_RUNE = "rune";
  static constexpr const char* MODE_TRIGGER = "trigger";
  static constexpr const char* MODE_MOTION = "motion";
  static constexpr const char* MODE_CLIMB = "climb";

  using CameraPtr = std::shared_ptr<CameraItem>;
  using CameraList = std::vector<CameraPtr>;
  using ModeMap = std::map<std::string, std::shared_ptr<modes::CameraMode>>;

  // One instance per mode for the whole run, shared by every level's
  // controller; each controller re-injects its own level into them.
  // The modes by name. Each controller injects a set of its own (`modes`):
  // the board copy's controller would otherwise rebind the level's modes to
  // the copy's board.
  static const ModeMap& CAMERA_MODES();
  static ModeMap makeModes();
  const ModeMap& modes() const { return _modes; }

  CameraController();
  ~CameraController() override;

  // As a timeline action: the each-frame check.
  void added() override {}
  void execute() override;
  float offset() const override { return 0; }
  // Also runs on the headless board.
  bool isView() const override { return false; }
  bool lockCycle() const override { return true; }
  bool allowExecuteImmidiately() const override { return false; }

  // As a cycle-end mechanic.
  bool doExecuteCycleEnd(const std::string& reason, int levelState) override;
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override {}
  void cameraWasChanged() override {}

  // True from the decision to move to another camera until it is set.
  virtual bool cameraBeChenged() const { return _cameraBeChenged; }
  virtual void cameraBeChenged(bool value) { _cameraBeChenged = value; }

  // Takes the level's cameras and selects the start camera.
  virtual void initialize();
  virtual void destroy() {}
  virtual void setupModes();
  virtual std::string internalExecuteCycleEndMechanic();
  virtual std::string processCheckCamera();
  virtual void selectCameraMode();
  // Sets the start camera of the current mode on the field.
  virtual void selectStartCamera();
  virtual bool checkInsideCamera(int posX, int posY, int cameraPosX, int cameraPosY) const;
  // The camera window centred on that cell.
  virtual std::shared_ptr<selector::Area> createCameraArea(int posX, int posY) const;
  // "CONTINUE" when it started the blockers' explosion, else empty.
  virtual std::string destroyAllBlockers();
  virtual void setCurrentCamera(CameraPtr camera);
  virtual modes::CameraMode* getMode() const;
  virtual bool hasAnyCamera() const { return camerasCount() > 0; }
  virtual int camerasCount() const { return static_cast<int>(_camerasList.size()); }
  virtual bool needLevelPreview() const;
  // Null outside 0 .. camerasCount() - 1.
  virtual CameraPtr getCamera(int index) const;
  virtual const CameraPtr& getCurrentCamera() const { return _currentCamera; }
  // 0 when the current camera is not in the list.
  virtual int getCurrentCameraIndex() const;
  virtual CameraPtr getPreviousCamera() const;
  // Null when the current camera is the last or not in the list.
  virtual std::shared_ptr<CameraList> getNextCameras() const;
  virtual int getMovesCountSinceCurrentCameraWasSet() const;
  virtual CameraPtr getPreviewCamera(int index);
  virtual CameraPtr getLastPreviewCamera();
  virtual const CameraList& getPreviewCamerasList();
  // Throws std::out_of_range when the walk reads past the camera list.
  virtual int getPreviewCameraNextIndex(int index);
  virtual bool isCamerasEqual(const CameraItem* one, const CameraItem* two) const;
  virtual int getPreviewCamerasCount();
  virtual std::string _dbgCameraString(const CameraItem* camera) const;
  // True when the nearest camera holding the stone is the current one, or
  // when no camera holds it.
  virtual bool inCurrentCamera(const GameStone& stone) const;
  // The next each-frame check runs even in a frame without explosions.
  virtual void permitExecute() { _permitExecute = true; }
  bool isNeedSwitchToNextCamera();

  const std::string& cameraMode() const { return _cameraMode; }
  const CameraList& camerasList() const { return _camerasList; }
  bool armed() const { return _executeCycleEnd; }

 protected:
  ModeMap _modes;
  INJECT_DECLARE();

  // getPreviewCameraNextIndex without the throw: none when the walk reads
  // past the list (the preview is then the whole list).
  std::optional<int> previewNextIndex(int index) const;
  void deactivateField();
  int indexOf(const CameraItem* camera) const;

  bool _cameraBeChenged = false;
  FieldBuilderDO* _builderDO = nullptr;
  GameField* _gameField = nullptr;
  FieldTable* _table = nullptr;
  inject::Injector* _injector = nullptr;
  controllers::CycleEndController* _cycleEndController = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  LevelCounter* _counter = nullptr;
  timeline::GameTimeline* _gameTimeline = nullptr;
  CameraPtr _currentCamera;
  CameraPtr _nextCamera;
  std::string _cameraMode = MODE_DEFAULT;
  CameraList _camerasList;
  std::shared_ptr<CameraList> _previewCamerasList;
  int _moveCountAtCameraChanged = 0;
  bool _executeCycleEnd = false;
  bool _permitExecute = false;
};

}  // namespace vantrel::game::camera
