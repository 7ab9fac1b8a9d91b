#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/ICycleStartController.h"

namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::game {
class AbstractStonePathfinder;
}
namespace vantrel::game::timeline {
class EmptyAction;
class GameTimeline;
}  // namespace vantrel::game::timeline

namespace vantrel::game::controllers {

class CombinationsCleanController;

// The stepwise cascade of "old" mechanics-mode levels: at each cycle end
// stones either fall or their matches are cleaned by hand, in turn. In the
// other modes it only lifts the fall lock a board starts with.
class MechanicModeController : public foundation::Object,
                               public timeline::ICycleEndController,
                               public timeline::ICycleStartController {
 public:
  // How long a pass waits for filed actions before it asks again.
  static constexpr float WAIT_DELAY = 0.2f;

  MechanicModeController();
  ~MechanicModeController() override;

  virtual void initialise();

  bool doExecuteCycleStart(int /*mode*/, int /*levelState*/) override { return _canExecute; }
  void executeCycleStartMechanic() override;
  bool doExecuteCycleEnd(const std::string& /*reason*/, int /*levelState*/) override { return _canExecute; }
  std::string executeCycleEndMechanic() override;
  void cameraIsChanging() override {}
  void cameraWasChanged() override {}

  // Called by explode actions: lifts the start lock of falling, once per level.
  virtual void releaseFallStoneLock();

  bool canExecute() const { return _canExecute; }

 private:
  INJECT_DECLARE();

  FieldBuilderDO* _fieldBuilderDo = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  AbstractStonePathfinder* _fallController = nullptr;
  CombinationsCleanController* _combinationClean = nullptr;
  bool _canExecute = false;
  bool _releasedOnStart = false;
  std::shared_ptr<timeline::EmptyAction> _emptyAction;
};

}  // namespace vantrel::game::controllers
