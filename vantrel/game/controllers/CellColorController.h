#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Cell colours of the level. The board only holds it for the level.
class CellColorController : public foundation::Object {
 public:
  CellColorController();
  ~CellColorController() override;
};

}  // namespace vantrel::game::controllers
