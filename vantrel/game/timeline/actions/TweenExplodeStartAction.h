#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions {

// Keys and energy: their targets explode at once, without holding the
// cycle in the old mechanics mode.
class TweenExplodeStartAction : public BaseAction {
 public:
  explicit TweenExplodeStartAction(std::shared_ptr<Explosion> explosion);
  ~TweenExplodeStartAction() override;

  void execute() override;

 private:
  std::shared_ptr<Explosion> _explosion;
};

}  // namespace vantrel::game::timeline::actions
