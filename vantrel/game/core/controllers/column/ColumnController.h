#pragma once
#include "foundation/Object.h"

namespace vantrel::game::core::controllers::column {

// Columns of the level. The board only holds it for the level.
class ColumnController : public foundation::Object {
 public:
  ColumnController();
  ~ColumnController() override;
};

}  // namespace vantrel::game::core::controllers::column
