/*
 * Declares a timeline action with fixed answers about its scheduling and one working method,
 * `execute`, which links the timeline's explosion count to the field's checkers.
 */
#pragma once
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/timeline/IGameTimelineAction.h"

namespace vantrel::game {
class GameField;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

// Each frame with explosions the goal checkers start afresh.
class ResetCheckersController : public foundation::Object, public timeline::IGameTimelineAction {
 public:
  ResetCheckersController();
  ~ResetCheckersController() override;

  void added() override {}
  void execute() override;
  // No delay is asked for.
  float offset() const override { return 0; }
  bool isView() const override { return false; }
  // Fixed for the object's whole life, whether or not there is anything to reset.
  bool lockCycle() const override { return true; }
  bool allowExecuteImmidiately() const override { return false; }
  // The timeline whose explosions it watches.
  timeline::GameTimeline* watched() const { return _gameTimeline; }

 private:
  INJECT_DECLARE();

  // Neither pointer is owned; both are null until injected, which `execute` allows for.
  timeline::GameTimeline* _gameTimeline = nullptr;
  GameField* _field = nullptr;
};

}  // namespace vantrel::game::controllers
