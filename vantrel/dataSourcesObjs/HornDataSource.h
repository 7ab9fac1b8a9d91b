#pragma once

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

// Horn settings of a level.
class HornDataSource : public foundation::Object {
 public:
  HornDataSource(int move = 0, int count = 0) : move(move), count(count) {}

  // The horn counter a stone must reach before a horn may take it.
  int move;
  // The most stones one horn takes in one action.
  int count;
};

}  // namespace vantrel::dataSourcesObjs
