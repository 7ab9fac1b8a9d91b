#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline {

// Does nothing; filed with a delay it holds the move cycle open that long.
class EmptyAction : public BaseAction {
 public:
  EmptyAction();
  ~EmptyAction() override;
};

}  // namespace vantrel::game::timeline
