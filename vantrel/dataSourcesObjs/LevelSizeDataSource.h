#pragma once
#include <optional>
#include <string>

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

// The full board and the window of it that is played at one time, in cells.
class LevelSizeDataSource : public foundation::Object {
 public:
  // The largest board a level may describe. The demo's are at most 9x18;
  // taller levels scroll their cameras down the board. Every frame walks the
  // whole board, so the bound keeps a move on the largest one at some tens
  // of milliseconds (bench_move) and a hostile file from allocating a huge
  // table.
  static constexpr int MAX_WIDTH = 32;
  static constexpr int MAX_HEIGHT = 128;
  // The largest active area (the part played at one time). Cascades grow
  // with it: on a larger one, chains of bonuses refill lines faster than
  // they settle, and a move never ends.
  static constexpr int MAX_ACTIVE_WIDTH = 12;
  static constexpr int MAX_ACTIVE_HEIGHT = 12;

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
