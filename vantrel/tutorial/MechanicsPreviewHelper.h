#pragma once
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace vantrel {
class DataSources;
}
namespace vantrel::game::camera {
class CameraController;
}
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace vantrel::tutorial {

// Opens the help dialog's preview of a new mechanic after the move the
// level's records name (the n-th move since camera k became current), with
// the board frozen until the dialog closes. Each record shows once a run;
// the one before the first move belongs to the level state.
class MechanicsPreviewHelper : public foundation::Object {
 public:
  INJECT_DECLARE();
  static constexpr const char* LOCK_FLAG = "DEFAULT";

  MechanicsPreviewHelper();
  ~MechanicsPreviewHelper() override;

  // Starts listening for the ends of moves.
  virtual void initialize();
  virtual void destroy();
  virtual void moveEnd(foundation::events::Event& event);
  virtual void previewMechanicsDialogClosedHandler();

  foundation::events::IEventDispatcher* _ed = nullptr;
  DataSources* _dataSources = nullptr;
  windows::dialogManager::DialogManager* _dialogManager = nullptr;
  game::camera::CameraController* _cameraController = nullptr;
  game::timeline::GameTimeline* _gameTimeline = nullptr;

 private:
  void listen(bool on);
  bool _listening = false;
};

}  // namespace vantrel::tutorial
