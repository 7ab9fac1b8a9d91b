#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/matrix/Table.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"

namespace vantrel::game {
class Explosion;
class GameCell;
class GameField;
namespace stonesComponents {
class ColumnData;
}
}  // namespace vantrel::game

namespace vantrel::graphics::layers {

class CellsLayer;
class ColumnTile;

// The columns' tiles, one per column cell, each showing its part of the
// column (top, middle or bottom) at the cell's present health. The column
// effects replace tiles through createView and removeView; platform moves
// rebind tiles to their cells through duplicateCells and updateCells.
class ColumnLayer : public BaseCellLayer {
 public:
  using TilePtr = std::shared_ptr<ColumnTile>;
  using Entry = std::pair<game::GameCell*, TilePtr>;

  static constexpr const char* TOP = "top";
  static constexpr const char* MIDDLE = "middle";
  static constexpr const char* BOTTOM = "bottom";

  ColumnLayer();
  ~ColumnLayer() override;

  // The tile of the snapshot at (x, y); null before the first duplicateCells.
  lumen::display::DisplayObject* getView(int x, int y) override;
  DisplayObjectPtr getClone(lumen::display::DisplayObject*) override { return nullptr; }
  bool getRevert() override { return false; }
  bool changeVisible() override { return false; }

  virtual void createdView();
  // The tile's animation id: the part followed by the level, or by
  // "_destroyed" below level 1.
  virtual std::string getGraphic(const std::string& partId, int level);
  virtual void duplicateCells();
  virtual void updateCells(game::GameCell* cell1, game::GameCell* cell2);
  virtual ColumnTile* createView(game::GameCell* cell);
  // False: the column effects change the tiles.
  virtual bool explodeCell(game::Explosion* explosion, game::GameCell* cell);
  virtual void removeView(game::GameCell* cell);
  void dispose() override;

  static std::string getPartId(const game::stonesComponents::ColumnData& columnData, int index);
  // The same ids as the process's one copy of each: a tile or a column
  // effect made at a move names its clip without making a string.
  static const std::string& partIdText(const game::stonesComponents::ColumnData& columnData, int index);
  static const std::string& graphicText(const std::string& partId, int level);
  // The process's copy of text followed by suffix (and by number): the
  // column effects' clip ids.
  static const std::string& joinedText(const std::string& text, std::string_view suffix);
  static const std::string& joinedText(const std::string& text, std::string_view suffix, int number);

  // The tile mapped to the cell, or null.
  ColumnTile* tileOf(const game::GameCell* cell) const;
  const std::vector<Entry>& tiles() const { return _animations; }

  // Injected.
  game::GameField* _field = nullptr;
  CellsLayer* _grid = nullptr;

 private:
  INJECT_DECLARE();

  std::vector<Entry>::iterator find(const game::GameCell* cell);
  void keepNames() const;

  // In creation order.
  std::vector<Entry> _animations;
  std::unique_ptr<vantrel::matrix::Table<TilePtr>> _duplicate;
};

}  // namespace vantrel::graphics::layers
