/*
 * Draws the board's back from the views of an injected CellsLayer and the cells of the inherited
 * _table, and owns the batch and images it draws with. The drawing steps are virtual, so a
 * subclass can change which cells count as covered or which image a cell gets.
 */
#pragma once
#include <memory>

#include "vantrel/graphics/layers/BaseCellLayer.h"

namespace lumen::display {
class Image;
class QuadBatch;
}  // namespace lumen::display
namespace vantrel::game {
class GameField;
}
namespace vantrel::graphics::gfx {
class Cell;
}

namespace vantrel::graphics::layers {

class CellsLayer;

// The checkerboard of empty cells, drawn in one batch; cells whose own
// graphics cover the back get none.
class CellsBackLayer : public BaseCellLayer {
 public:
  static constexpr const char* BACK1 = "cellA";
  static constexpr const char* BACK2 = "cellB";

  CellsBackLayer();
  ~CellsBackLayer() override;

  // The squares exist only as quads in the batch, so there is no object per cell to hand out.
  lumen::display::DisplayObject* getView(int, int) override { return nullptr; }
  void dispose() override;

  virtual void initialise();
  virtual void initImages();
  virtual bool isCellsGraphicsOverlapsBackground(gfx::Cell* view, game::GameCell* cell);
  // Returns one of the CellsLayer::CHANGE_STATE_ values, whether or not it redrew.
  virtual int redrawBackIfChanged();
  virtual void drawBack();
  virtual void drawCellOnBatch(gfx::Cell* view);
  virtual lumen::display::Image* getBackImage(gfx::Cell* view);

  lumen::display::QuadBatch* batch() const { return _batch.get(); }
  // Injected.
  CellsLayer* _cells = nullptr;
  game::GameField* _field = nullptr;

 private:
  INJECT_DECLARE();

  std::shared_ptr<lumen::display::QuadBatch> _batch;
  std::shared_ptr<lumen::display::Image> _backImage1;
  std::shared_ptr<lumen::display::Image> _backImage2;
};

}  // namespace vantrel::graphics::layers
