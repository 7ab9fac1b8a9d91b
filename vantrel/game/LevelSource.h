#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace vantrel {
class DataSources;
namespace dataSourcesObjs {
class FieldCellDataSource;
}
}  // namespace vantrel

namespace vantrel::game {

class GameCell;
class GameStone;

// The level's cell records and sizes as the board builder reads them.
class LevelSource : public foundation::Object {
 public:
  using CellList = std::vector<std::shared_ptr<dataSourcesObjs::FieldCellDataSource>>;

  explicit LevelSource(const DataSources& data);
  ~LevelSource() override;

  // Whether the cat's hand may clear this cell (a null stone means the
  // cell's own stone).
  virtual bool checkIfStoneIsCatsHandTarget(GameCell* cell, GameStone* stone);
  virtual const std::shared_ptr<CellList>& src() const { return _src; }
  virtual int width() const { return _width; }
  virtual int height() const { return _height; }
  virtual int activeWidth() const { return _activeWidth; }
  virtual int activeHeight() const { return _activeHeight; }

  // Level keys the mechanics read, copied from the level's description.
  // Motion: "motionPriorityFree"; posters: "postersLimit" (size id to count).
  bool motionPriorityFree = false;
  std::map<std::string, std::int32_t, std::less<>> postersLimit;
  // Climbers: moves lost per climber that flies off ("climbPenalty") and
  // whether they may pass over holes ("climbNeighbourOnly").
  std::int32_t climbPenalty = 0;
  bool climbNeighbourOnly = false;

 private:
  std::shared_ptr<CellList> _src;
  int _width = 0;
  int _height = 0;
  int _activeWidth = 0;
  int _activeHeight = 0;
};

}  // namespace vantrel::game
