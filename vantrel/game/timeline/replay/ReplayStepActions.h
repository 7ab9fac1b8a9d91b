#pragma once
#include "foundation/Callback.h"
#include "vantrel/game/timeline/ReplayBaseAction.h"

namespace vantrel::game::timeline::replay {

// Filed one frame before a record: lets the player pause just before it.
class ReplayBeforeFrameAction : public ReplayBaseAction {
 public:
  ReplayBeforeFrameAction(int currentStep, foundation::Callback<void(int)> executeCallback);
  ~ReplayBeforeFrameAction() override;
  void execute() override;

 private:
  int _currentStep;
  foundation::Callback<void(int)> _executeCallback;
};

// Filed 50 frames after the last record: the replay is over, hints and
// move analysis come back.
class ReplayCompleteAction : public ReplayBaseAction {
 public:
  ReplayCompleteAction(int step, foundation::Callback<void(int)> executeCallback);
  ~ReplayCompleteAction() override;
  void execute() override;

 private:
  int _step;
  foundation::Callback<void(int)> _executeCallback;
};

}  // namespace vantrel::game::timeline::replay
