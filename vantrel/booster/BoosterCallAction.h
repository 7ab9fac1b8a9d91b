#pragma once
#include <functional>
#include <utility>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::booster {

// One step of a booster's use filed on the level's timeline, so that it
// runs at the same frame in play and in its replay (the tween clock is not
// the timeline's).
class BoosterCallAction : public game::timeline::BaseAction {
 public:
  explicit BoosterCallAction(std::function<void()> call) : _call(std::move(call)) {}
  void execute() override {
    if (_call) _call();
  }

 private:
  std::function<void()> _call;
};

}  // namespace vantrel::booster
