#pragma once

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

// The full board and the window of it that is played at one time, in cells.
class LevelSizeDataSource : public foundation::Object {
 public:
  LevelSizeDataSource(int width, int height, int activeWidth, int activeHeight)
      : width(width), height(height), activeWidth(activeWidth), activeHeight(activeHeight) {}

  int width;
  int height;
  int activeWidth;
  int activeHeight;
};

}  // namespace vantrel::dataSourcesObjs
