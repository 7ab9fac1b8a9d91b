#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// What happens when a move has ended.
class MoveEndController : public foundation::Object {
 public:
  MoveEndController();
  ~MoveEndController() override;
};

}  // namespace vantrel::game::controllers
