#pragma once
#include "foundation/Object.h"

namespace vantrel::game::core::controllers::bossFight {

// The blockers a boss throws onto the board.
class BossFightSpawnBlockers : public foundation::Object {
 public:
  BossFightSpawnBlockers();
  ~BossFightSpawnBlockers() override;
};

}  // namespace vantrel::game::core::controllers::bossFight
