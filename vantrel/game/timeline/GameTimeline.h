#pragma once
#include "foundation/Object.h"

namespace vantrel::game::timeline {

// The level's clock of scheduled actions; the move cycle fills it in.
class GameTimeline : public foundation::Object {
 public:
  GameTimeline();
  ~GameTimeline() override;
};

}  // namespace vantrel::game::timeline
