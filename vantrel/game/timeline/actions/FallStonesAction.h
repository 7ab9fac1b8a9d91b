#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

class FallStoneComplete;

// Each frame of a running cycle: the stones that make their next fall step
// are locked, and the end of their step is scheduled.
class FallStonesAction : public BaseAction {
 public:
  // The step ends this much before its view does, so that the next step can
  // be found in the frame in which the view ends.
  static constexpr float FALL_UNLOCK_ADVACE = 0.01f;

  FallStonesAction();
  ~FallStonesAction() override;

  void execute() override;

 private:
  // The step end filed last, which the next stone may join; the raw pointer
  // is good while the weak one has not expired.
  std::weak_ptr<FallStoneComplete> _lastComplete;
  FallStoneComplete* _lastFiled = nullptr;
};

}  // namespace vantrel::game::timeline::actions
