#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Combination;
}

namespace vantrel::game::timeline::actions {

// A chain drag made a combination: the player's move cycle starts and the
// combination explodes.
class ExplodeSwipeCombinationAction : public BaseAction {
 public:
  explicit ExplodeSwipeCombinationAction(std::shared_ptr<Combination> combination);
  ~ExplodeSwipeCombinationAction() override;

  void execute() override;

 private:
  std::shared_ptr<Combination> _combination;
};

}  // namespace vantrel::game::timeline::actions
