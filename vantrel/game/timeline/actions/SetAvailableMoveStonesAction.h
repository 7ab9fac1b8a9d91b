#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::data {
class AvailableMoveStonesCommandData;
}

namespace vantrel::game::timeline::actions {

// The tutorial's switch of which stones the player may move: every stone
// outside the skip positions gets `allow`; with `allow` false and
// showCombination, the hand shows the move of the skip positions.
class SetAvailableMoveStonesAction : public BaseAction {
 public:
  explicit SetAvailableMoveStonesAction(std::shared_ptr<data::AvailableMoveStonesCommandData> data);
  ~SetAvailableMoveStonesAction() override;

  void execute() override;

 private:
  std::shared_ptr<data::AvailableMoveStonesCommandData> _data;
};

}  // namespace vantrel::game::timeline::actions
