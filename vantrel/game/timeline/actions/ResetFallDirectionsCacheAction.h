#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// The board's shape changed: the fall controller recomputes its directions.
class ResetFallDirectionsCacheAction : public BaseAction {
 public:
  ResetFallDirectionsCacheAction();
  ~ResetFallDirectionsCacheAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions
