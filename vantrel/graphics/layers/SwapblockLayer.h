#pragma once
#include <map>
#include <memory>
#include <vector>

#include "foundation/matrix/Table.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"
#include "vantrel/graphics/layers/clipping/IAlphaClipLayer.h"

namespace vantrel::game::core::controllers::swapblock {
class Swapblock;
class SwapblockController;
}  // namespace vantrel::game::core::controllers::swapblock

namespace vantrel::graphics::layers {

class CellsLayer;
class SwapblockView;

// The board's swap blocks, one view per block at its present cell. The move
// animations carry the views; updateCells then files them under their new
// cells.
class SwapblockLayer : public BaseCellLayer, public clipping::IAlphaClipLayer {
 public:
  using ViewPtr = std::shared_ptr<SwapblockView>;
  // The cells about to move (keys only), in the order they were named.
  using MovedCells = std::vector<game::GameCell*>;

  SwapblockLayer();
  ~SwapblockLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;
  // One entry per view standing on the cell; the same list every call,
  // valid until the next.
  const EffectList* getListView(game::GameCell* cell) override;
  bool getRevert() override { return false; }

  void updateAlphaClipping(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipAlphaItem() override { return !_swapViews.empty(); }

  virtual void initialise();
  virtual void updateCells();
  virtual void hideMovedCorners(const MovedCells& movedCells);
  virtual void destroy();
  virtual SwapblockView* getSwapblockView(const game::core::controllers::swapblock::Swapblock* swapblock) const;

  const std::vector<ViewPtr>& swapViews() const { return _swapViews; }
  // The view filed at a position, or null.
  SwapblockView* viewAt(int posX, int posY) const;

  // Injected.
  game::core::controllers::swapblock::SwapblockController* _swapblockController = nullptr;
  CellsLayer* _cellsLayer = nullptr;

 protected:
  std::vector<ViewPtr> _swapViews;
  EffectList _tempList;
  std::unique_ptr<vantrel::matrix::Table<SwapblockView*>> _items;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers
