#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class GameCell;
class PathItem;
}  // namespace vantrel::game
namespace vantrel::game::stonesComponents {
class SwapblockData;
}

namespace vantrel::game::core::controllers::swapblock {

// One fence travelling along its path cells. The board owns the cells.
class Swapblock : public foundation::Object {
 public:
  explicit Swapblock(std::shared_ptr<stonesComponents::SwapblockData> data);
  ~Swapblock() override;

  // None for a path position off the table.
  virtual void addPathCell(GameCell* cell);
  virtual void addMoveCount(int count);
  virtual const std::vector<GameCell*>& getPathCells() const { return _cells; }
  virtual const std::shared_ptr<stonesComponents::SwapblockData>& getData() const { return _data; }
  virtual int getMovedCount() const { return _movedCount; }

  std::string key;
  bool backward = false;
  int steps = 0;
  std::vector<std::shared_ptr<PathItem>> path;
  GameCell* currentCell = nullptr;

 protected:
  std::shared_ptr<stonesComponents::SwapblockData> _data;
  int _movedCount = 0;
  std::vector<GameCell*> _cells;
};

}  // namespace vantrel::game::core::controllers::swapblock
