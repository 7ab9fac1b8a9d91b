#pragma once
#include "foundation/Object.h"

namespace vantrel::game::core::controllers::bossFight {

// The computer opponent, as the board sets it up.
class BossAIController : public foundation::Object {
 public:
  ~BossAIController() override;

  // With an opponent on the level, updates its damage from the counters.
  virtual void update() = 0;
};

}  // namespace vantrel::game::core::controllers::bossFight
