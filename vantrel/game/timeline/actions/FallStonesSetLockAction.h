#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// Locks (true) or unlocks (false) falling and the clearing of combinations
// when it runs; the move cycle carries it out.
class FallStonesSetLockAction : public BaseAction {
 public:
  explicit FallStonesSetLockAction(bool lock);
  ~FallStonesSetLockAction() override;

  bool lock() const { return _lock; }

 private:
  bool _lock;
};

}  // namespace vantrel::game::timeline::actions
