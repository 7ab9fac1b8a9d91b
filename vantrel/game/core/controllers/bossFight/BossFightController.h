#pragma once
#include "foundation/Object.h"

namespace vantrel::game::core::controllers::bossFight {

// Boss-fight levels. The board only holds it for the level.
class BossFightController : public foundation::Object {
 public:
  BossFightController();
  ~BossFightController() override;
};

}  // namespace vantrel::game::core::controllers::bossFight
