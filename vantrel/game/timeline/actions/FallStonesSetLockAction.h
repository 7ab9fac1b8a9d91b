#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// Locks (true) or unlocks (false) falling and the clearing of combinations
// together. The old mechanics mode runs its cascades by hand and ignores it.
class FallStonesSetLockAction : public BaseAction {
 public:
  explicit FallStonesSetLockAction(bool lock);
  ~FallStonesSetLockAction() override;

  void execute() override;

  bool lock() const { return _lock; }

 private:
  bool _lock;
};

}  // namespace vantrel::game::timeline::actions
