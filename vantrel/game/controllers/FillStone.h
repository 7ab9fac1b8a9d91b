#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::controllers {

// A stone that sand may fill, with the sand level of the neighbour that
// would fill it.
class FillStone : public foundation::Object {
 public:
  FillStone(std::int32_t level, std::shared_ptr<GameStone> stone) : level(level), stone(std::move(stone)) {}

  std::int32_t level;
  std::shared_ptr<GameStone> stone;
};

}  // namespace vantrel::game::controllers
