#pragma once
#include "foundation/Object.h"
#include "vantrel/game/timeline/IGameTimelineAction.h"

namespace vantrel::game::timeline {

class ActionsFactory;

// Common base of the timeline's actions: does nothing, locks the cycle.
class BaseAction : public foundation::Object, public IGameTimelineAction {
 public:
  BaseAction();
  ~BaseAction() override;

  void added() override {}
  void execute() override {}
  float offset() const override { return 0; }
  bool isView() const override { return false; }
  bool lockCycle() const override { return true; }
  bool allowExecuteImmidiately() const override { return false; }
  virtual void initComplete() {}

  bool inited() const { return factory != nullptr; }
  // Stores the factory, then initComplete.
  void init(ActionsFactory* value);

  // The level's factory; it outlives every action of the level.
  ActionsFactory* factory = nullptr;
};

}  // namespace vantrel::game::timeline
