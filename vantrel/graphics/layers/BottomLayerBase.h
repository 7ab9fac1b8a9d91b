#pragma once
#include <memory>
#include <string>

#include "foundation/matrix/Table.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"
#include "vantrel/graphics/layers/clipping/IVisibleClipLayer.h"

namespace vantrel::game {
class Explosion;
}
namespace vantrel::graphics::gfx {
class CellViewBase;
}

namespace vantrel::graphics::layers {

// A layer holding at most one cell view per board position (ice, ink,
// puddles, platforms).
class BottomLayerBase : public BaseCellLayer, public clipping::IVisibleClipLayer {
 public:
  using ViewPtr = std::shared_ptr<gfx::CellViewBase>;

  explicit BottomLayerBase(const std::string& layerName);
  ~BottomLayerBase() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;
  DisplayObjectPtr getClone(lumen::display::DisplayObject* view) override;

  void updateVisibility(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipVisibleItem() override { return _count > 0; }
  bool everyFrameUpdate() override { return false; }

  // After injection: the table of views, sized to the board.
  virtual void initialize();
  // True when the hit took the view away.
  virtual bool explodeCell(game::Explosion* explosion, game::GameCell* cell);
  virtual void viewFactory(game::GameCell* cell);
  virtual bool removeCellView(game::GameCell* cell);
  virtual bool checkView(game::GameCell* cell);
  virtual ViewPtr createCellView(game::GameCell* cell);

  int count() const { return _count; }

 protected:
  gfx::CellViewBase* viewAt(int posX, int posY) const;

  std::unique_ptr<vantrel::matrix::Table<ViewPtr>> _cellViews;
  int _count = 0;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers
