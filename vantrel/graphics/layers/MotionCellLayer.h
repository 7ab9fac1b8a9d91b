#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/matrix/Table.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"
#include "vantrel/graphics/layers/clipping/IVisibleClipLayer.h"

namespace vantrel::graphics::layers::motion {
class MotionView;
}

namespace vantrel::graphics::layers {

// One of the two layers the motion views stand in (below or above the
// board's clip). It follows moved cells: a redrawn cell files its view
// under the cell's present position.
class MotionCellLayer : public BaseCellLayer, public clipping::IVisibleClipLayer {
 public:
  using ViewPtr = std::shared_ptr<motion::MotionView>;

  explicit MotionCellLayer(const std::string& layerName);
  ~MotionCellLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;
  bool getRevert() override { return false; }

  void updateVisibility(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipVisibleItem() override { return !_cells.empty(); }
  bool everyFrameUpdate() override { return false; }

  virtual void initialize();
  virtual void addView(game::GameCell* cell, const ViewPtr& view);
  virtual void removeView(game::GameCell* cell);

  motion::MotionView* viewOf(const game::GameCell* cell) const;
  const std::vector<std::pair<game::GameCell*, ViewPtr>>& cells() const { return _cells; }

 private:
  INJECT_DECLARE();

  std::unique_ptr<vantrel::matrix::Table<motion::MotionView*>> _items;
  // Cell to view, in the order they were added.
  std::vector<std::pair<game::GameCell*, ViewPtr>> _cells;
};

}  // namespace vantrel::graphics::layers
