#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "display/display/BaseLayer.h"
#include "foundation/matrix/Table.h"
#include "vantrel/graphics/layers/PlatformMovedCellLayer.h"
#include "vantrel/graphics/layers/clipping/IAlphaClipLayer.h"

namespace vantrel::game {
class Direction;
class GameField;
class GameStone;
namespace stonesComponents {
class DropData;
}
}  // namespace vantrel::game
namespace vantrel::graphics {
class FieldItemsVisibilityController;
}
namespace vantrel::graphics::specialDrop {
class SpecialDropArrowFactory;
class SpecialDropArrowView;
}  // namespace vantrel::graphics::specialDrop

namespace vantrel::graphics::layers {

// The special drop sources' views. With a factory that supports poly views,
// the SPECIAL sources that flow away from one cell share one poly view on
// that cell; every other special source has a single view on its own cell.
// The layer itself is not on the board's stack: its two sub-layers are.
// Its maps keep insertion order, so merged thumbnails and a poly view's
// arrows come out the same on every run.
class SpecialDropLayer : public PlatformMovedCellLayer, public clipping::IAlphaClipLayer {
 public:
  using ViewPtr = std::shared_ptr<specialDrop::SpecialDropArrowView>;
  using StoneList = std::vector<std::shared_ptr<game::GameStone>>;
  using DirectionList = std::vector<const game::Direction*>;
  using CellSet = std::vector<game::GameCell*>;

  // A map from model cell to view that walks in insertion order.
  class ViewMap {
   public:
    ViewPtr get(const game::GameCell* cell) const;
    void put(game::GameCell* cell, ViewPtr view);
    void erase(const game::GameCell* cell);
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    const std::vector<std::pair<game::GameCell*, ViewPtr>>& entries() const { return _entries; }

   private:
    std::vector<std::pair<game::GameCell*, ViewPtr>> _entries;
  };

  // LEFT, RIGHT, TOP, BOTTOM: the order neighbours are examined in.
  static const std::vector<const game::Direction*>& DIR_CHECK_POLY_ARROW();

  SpecialDropLayer();
  ~SpecialDropLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;
  DisplayObjectPtr getClone(lumen::display::DisplayObject* view) override;
  int isLayerId() override { return 2; }
  bool getRevert() override { return false; }
  void duplicateCells() override;
  void swap(game::GameCell* cell1, game::GameCell* cell2) override;
  void updateTable() override;

  void updateAlphaClipping(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipAlphaItem() override;
  virtual void initializeCells();
  // A falling stone that a source spawned plays that source's arrow once.
  virtual void nextFallStone(game::GameStone* stone);
  virtual void updateCellView(game::GameCell* cell, int x, int y, game::stonesComponents::DropData* dropData);
  virtual DirectionList getDirectionByNeighbours(int x, int y, const CellSet* sources) const;
  virtual void setThumbStones(game::GameCell* cell, int x, int y, const StoneList* stones, bool isPolyDrop,
                              const DirectionList& polyDirections);
  virtual void removeSpecialDropArrow(const ViewPtr& view, game::GameCell* cell);
  // Null when there is none (or the factory draws no poly views).
  virtual std::unique_ptr<CellSet> getSpecialPolyArrowSourceCells(int x, int y) const;
  virtual game::GameCell* getMasterPolySpecialCell(game::GameCell* cell, int x, int y) const;
  virtual StoneList mergeStonesFromSources(const CellSet* sources) const;
  virtual ViewPtr getSpecialDropArrow(game::GameCell* cell) const;
  virtual void addSpecialDropArrow(const ViewPtr& view, game::GameCell* cell, bool isPolyDrop);
  virtual bool inRange(int x, int y) const;
  // Conveyors that carry drop marks: each key's view goes to the cell its
  // stone moves to.
  virtual void swapCells(const std::vector<std::pair<game::GameCell*, game::GameCell*>>& cellsToSwap);
  virtual bool isExistView(const CellSet* sources) const;
  void dispose() override;

  const ViewMap& cellsSpecial() const { return _cellsSpecial; }
  game::GameCell* tableCell(int x, int y) const;

  // Injected.
  specialDrop::SpecialDropArrowFactory* _specialDropArrowFactory = nullptr;
  FieldItemsVisibilityController* _visibilityController = nullptr;
  game::GameField* _field = nullptr;

  std::shared_ptr<lumen::display::BaseLayer> layerForSmallViews;
  std::shared_ptr<lumen::display::BaseLayer> layerForBigViews;

 private:
  INJECT_DECLARE();

  game::GameCell* boardCell(int x, int y) const;

  bool _inited = false;
  ViewMap _cellsSpecial;
  std::unique_ptr<vantrel::matrix::Table<game::GameCell*>> _tableCells;
  ViewMap _duplicate;
  ViewMap _tempViews;
};

}  // namespace vantrel::graphics::layers
