#pragma once

#include "foundation/Object.h"

namespace vantrel::game::stonesComponents {

// A column standing on a cell. So far only the flag the cell reads; the
// column's cells, health and reading from level data come with the column
// mechanic.
class ColumnData : public foundation::Object {
 public:
  // The column is gone.
  bool desroyed = false;
};

}  // namespace vantrel::game::stonesComponents
