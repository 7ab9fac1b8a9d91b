#pragma once
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Direction;
}

namespace vantrel::game::stonesComponents {

// One swap block. So far only the directions it closes; the path, periods
// and reading from level data come with the swap block reader.
class SwapblockData : public foundation::Object {
 public:
  // Direction to flag, in the order the directions were given.
  std::vector<std::pair<const Direction*, bool>> conformation;
};

}  // namespace vantrel::game::stonesComponents
