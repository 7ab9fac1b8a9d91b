#pragma once
#include <optional>
#include <string>

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

// The full board and the window of it that is played at one time, in cells.
class LevelSizeDataSource : public foundation::Object {
 public:
  // The largest board a level may describe. Real levels are at most a few
  // screens wide and some dozens of screens tall (cameras scroll down them);
  // the bound keeps a broken or hostile file from allocating a huge table.
  static constexpr int MAX_WIDTH = 64;
  static constexpr int MAX_HEIGHT = 1024;

  LevelSizeDataSource(int width, int height, int activeWidth, int activeHeight)
      : width(width), height(height), activeWidth(activeWidth), activeHeight(activeHeight) {}

  // Why a board of this size is refused when it is read, or none.
  static std::optional<std::string> oversized(int width, int height) {
    if (width <= MAX_WIDTH && height <= MAX_HEIGHT) return std::nullopt;
    return "the board is " + std::to_string(width) + "x" + std::to_string(height) + "; a board has at most " +
           std::to_string(MAX_WIDTH) + " columns and " + std::to_string(MAX_HEIGHT) + " rows";
  }

  int width;
  int height;
  int activeWidth;
  int activeHeight;
};

}  // namespace vantrel::dataSourcesObjs
