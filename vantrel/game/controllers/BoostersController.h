#pragma once
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/ICycleStartController.h"

namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// The booster buttons are off while a move plays; the cycle end on the
// player's turn turns them on again.
class BoostersController : public foundation::Object, public timeline::ICycleStartController {
 public:
  BoostersController();
  ~BoostersController() override;

  bool doExecuteCycleStart(int /*mode*/, int /*levelState*/) override { return true; }
  void executeCycleStartMechanic() override;
  // Stands in for the board screen's switch that keeps the booster buttons off for the next activation.
  virtual void disableActivateIteartion() {}

 private:
  INJECT_DECLARE();

  timeline::GameTimeline* _gameTimeline = nullptr;
};

}  // namespace vantrel::game::controllers
