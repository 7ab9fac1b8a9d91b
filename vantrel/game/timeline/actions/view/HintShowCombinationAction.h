#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Combination;
}

namespace vantrel::game::timeline::actions::view {

// The tutorial's hand (or a hint) shows the combination's move.
class HintShowCombinationAction : public BaseActionView {
 public:
  explicit HintShowCombinationAction(std::shared_ptr<Combination> combination);
  ~HintShowCombinationAction() override;

  void execute() override;

  const std::shared_ptr<Combination>& combination() const { return _combination; }

 private:
  std::shared_ptr<Combination> _combination;
};

}  // namespace vantrel::game::timeline::actions::view
