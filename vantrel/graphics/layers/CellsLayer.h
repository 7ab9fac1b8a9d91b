#pragma once
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"
#include "foundation/matrix/Table.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"

namespace vantrel::game {
class Direction;
}
namespace vantrel::game::data {
class Poster;
}
namespace vantrel::graphics::gfx {
class Cell;
}

namespace vantrel::graphics::layers {

// One cell view per board position, and the board's coordinate helpers:
// a cell is CELL_SIZE units square, cell (x, y) centred at (64x + 32, 64y + 32).
// Views follow their model cells when platforms move them.
class CellsLayer : public BaseCellLayer {
 public:
  using CellPtr = std::shared_ptr<gfx::Cell>;
  using Entry = std::pair<game::GameCell*, CellPtr>;

  static constexpr int CELL_SIZE = 64;
  static constexpr float TIME_WAIT_TO_REDRAW = 0.5f;
  static constexpr int CHANGE_STATE_NO_CHANGE = 0;
  static constexpr int CHANGE_STATE_NEED_WAIT = 1;
  static constexpr int CHANGE_STATE_UPDATE = 2;

  CellsLayer();
  ~CellsLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int x, int y) override;
  DisplayObjectPtr getClone(lumen::display::DisplayObject* view) override;

  virtual void initialise();
  virtual void create();
  virtual void populateField();
  virtual void updateCellGfx(game::GameCell* cell);
  virtual void updateViewPosition(gfx::Cell* view);
  virtual void setCellColor(gfx::Cell* view, game::GameCell* cell);
  virtual void hideAssistCells() {}
  virtual void hideArrowsAndLocks();
  virtual void updateTouchableCell(gfx::Cell* view);
  virtual bool inRange(int x, int y) const;
  virtual foundation::geom::Point getPoint(int x, int y) const;
  virtual foundation::geom::Point getDiscretePoint(float x, float y) const;
  virtual foundation::geom::Point getPoint2(const game::GameCell* cell) const;
  virtual foundation::geom::Point getPosterCenterPoint(const game::data::Poster& poster) const;
  virtual gfx::Cell* getCell(int x, int y) const;
  virtual void setCellBorderType(gfx::Cell* view, int value);
  virtual void setCellPlatform(gfx::Cell* view, bool value);
  virtual void setCellVisible(gfx::Cell* view, bool value);
  virtual void setMirrorVisible(gfx::Cell* view, bool value);
  virtual void setClinchVisible(gfx::Cell* view, int id, bool value);
  virtual void setRuneEscapeVisible(gfx::Cell* view, bool value, const game::Direction* direction);
  virtual foundation::geom::Rectangle getFieldRect();
  virtual int popIsChanged();

  static foundation::geom::Point getPointStatic(int x, int y);
  static foundation::geom::Point getDiscretePointStatic(float x, float y);

  // The view of a model cell, or null.
  gfx::Cell* viewOf(const game::GameCell* cell) const;
  // The model cells and their views in the order the views were made.
  const std::vector<Entry>& cellViews() const { return _cellViews; }
  lumen::display::BaseLayer* cellsStuffLayer() const { return _cellsStuffLayer.get(); }
  float changedTime() const { return _changedTime; }

 private:
  INJECT_DECLARE();

  int _tableWidth = 0;
  int _tableHeight = 0;
  std::unique_ptr<vantrel::matrix::Table<CellPtr>> _views;
  // Walked in insertion order; the index only finds an entry.
  std::vector<Entry> _cellViews;
  std::unordered_map<const game::GameCell*, std::size_t> _cellIndex;
  float _changedTime = 0;
  std::shared_ptr<lumen::display::BaseLayer> _cellsStuffLayer;
};

}  // namespace vantrel::graphics::layers
