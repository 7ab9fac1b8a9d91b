#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// The player's moves.
class UserMoveController : public foundation::Object {
 public:
  UserMoveController();
  ~UserMoveController() override;
};

}  // namespace vantrel::game::controllers
