#pragma once

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

// Inkwell settings of a level.
class InkWellDataSource : public foundation::Object {
 public:
  InkWellDataSource(int move = 0, int count = 0) : move(move), count(count) {}

  // Moves between two spawns of an inkwell.
  int move;
  // Ink elements per spawn.
  int count;
};

}  // namespace vantrel::dataSourcesObjs
