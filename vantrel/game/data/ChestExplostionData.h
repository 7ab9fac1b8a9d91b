#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
class GameCell;
namespace stonesComponents {
class ChestDataItem;
}
}  // namespace vantrel::game
namespace vantrel::graphics {
class StoneWrapper;
}

namespace vantrel::game::data {

// One stone coming out of an opening chest. targetStone and wrapper are
// filled in by the users.
class ChestExplostionData : public foundation::Object {
 public:
  ChestExplostionData(std::shared_ptr<GameStone> chest, std::shared_ptr<GameStone> spawedStone,
                      std::shared_ptr<GameCell> targetCell, int index, int total,
                      std::shared_ptr<stonesComponents::ChestDataItem> item)
      : chest(std::move(chest)),
        spawedStone(std::move(spawedStone)),
        targetCell(std::move(targetCell)),
        item(std::move(item)),
        index(index),
        total(total) {}

  std::shared_ptr<GameStone> chest;
  std::shared_ptr<GameStone> spawedStone;
  std::shared_ptr<GameStone> targetStone;
  std::shared_ptr<GameCell> targetCell;
  std::shared_ptr<stonesComponents::ChestDataItem> item;
  int index;  // among the entries that drop something in this opening, from 0
  int total;
  std::shared_ptr<graphics::StoneWrapper> wrapper;
};

}  // namespace vantrel::game::data
