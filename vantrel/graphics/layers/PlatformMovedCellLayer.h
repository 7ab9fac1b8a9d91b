#pragma once
#include <memory>
#include <vector>

#include "foundation/matrix/Table.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"

namespace vantrel::graphics::layers {

// The base of the layers whose views follow the cells a platform moves.
// Between moves a view stands in `_items` at the position of the cell that
// `_cells` maps to it. `_cells` keeps its entries in the order they were
// made, so walks never depend on addresses.
class PlatformMovedCellLayer : public BaseCellLayer {
 public:
  using Entry = std::pair<game::GameCell*, DisplayObjectPtr>;

  PlatformMovedCellLayer();
  ~PlatformMovedCellLayer() override;

  lumen::display::DisplayObject* getView(int posX, int posY) override;

  virtual void initialize();
  virtual void duplicateCells();
  virtual void swap(game::GameCell* cell1, game::GameCell* cell2);
  virtual void updateTable();
  virtual void removeByView(lumen::display::DisplayObject* view);

  // The view mapped to the cell, or null.
  DisplayObjectPtr viewOf(const game::GameCell* cell) const;
  // Maps the cell to the view (replacing its entry) and puts it in the table.
  void putView(game::GameCell* cell, DisplayObjectPtr view);
  const std::vector<Entry>& cells() const { return _cells; }

 protected:
  // An existing entry keeps its place.
  void mapCell(game::GameCell* cell, DisplayObjectPtr view);
  void eraseCell(const game::GameCell* cell);
  void eraseFirstHolding(const lumen::display::DisplayObject* view);
  // Shows or hides the view at the position for the camera's clipping.
  void clipViewAt(int posX, int posY, bool visible, float alpha);
  // Disposes every mapped view and the table.
  void disposeViews();

  std::unique_ptr<vantrel::matrix::Table<DisplayObjectPtr>> _items;
  std::vector<Entry> _cells;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers
