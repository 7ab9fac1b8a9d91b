#pragma once
#include <memory>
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

 private:
  std::shared_ptr<CellList> _src;
  int _width = 0;
  int _height = 0;
  int _activeWidth = 0;
  int _activeHeight = 0;
};

}  // namespace vantrel::game
