#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "foundation/matrix/Table.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"
#include "vantrel/graphics/layers/clipping/IVisibleClipLayer.h"

namespace inject {
class Injector;
}
namespace lumen::animation {
class Juggler;
}
namespace vantrel::game {
class Direction;
}
namespace vantrel::game::core::controllers::conveyor {
class Conveyor;
class ConveyorController;
class ConveyorDirections;
}  // namespace vantrel::game::core::controllers::conveyor

namespace vantrel::graphics::layers::conveyor {

class ConveyorPortalLayer;
class ConveyorTile;

// The conveyor belts: one animated tile on every belt cell (a straight or a
// turning piece by the cell's entry and exit sides), and the belts' portals
// in a layer of their own. Tiles never move: a belt carries its cells'
// contents. A move runs the tiles' animation once per cell of travel.
// The later runs and the lamps are timed by the layer itself on the tween
// clock (it joins the display clock while a move runs) rather than by
// delayed calls, so that a warm belt's move allocates nothing.
class ConveyorLayer : public BaseCellLayer,
                      public clipping::IVisibleClipLayer,
                      public lumen::animation::IAnimatable {
 public:
  using TilePtr = std::shared_ptr<ConveyorTile>;
  using CellList = std::vector<game::GameCell*>;
  using DirectionMap = std::map<const game::Direction*, const char*>;

  // Portal and straight-tile ids by side; turning tiles by entry, then exit.
  static const DirectionMap& PORTAL();
  static const DirectionMap& CONVEYOR();
  static const std::map<const game::Direction*, DirectionMap>& CONVEYOR_CORNER();

  ConveyorLayer();
  ~ConveyorLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  // The tile at that position, or null.
  lumen::display::DisplayObject* getView(int posX, int posY) override;

  // The fade is not used.
  void updateVisibility(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipVisibleItem() override { return numChildren() > 0; }
  bool everyFrameUpdate() override { return false; }

  virtual void initialise();
  // The tile id for a cell's belt sides, or null for none.
  virtual const char* getEffectName(const game::core::controllers::conveyor::ConveyorDirections* directions);
  // Turning tiles lie above straight ones.
  virtual bool isLayerTop(const std::string& id);
  // Runs the cells' tiles `count` times, each run 0.05 s before the last ends;
  // the lamps light on the first.
  virtual void play(const CellList& cells, int count);
  virtual void animateNext(CellList cells);
  // The last tile's length; 0 for a list without tiles.
  virtual float animate(const CellList& cells, bool lamps);
  virtual void createCellGraphic(game::GameCell* cell, const std::string& id, bool layerTop);
  virtual TilePtr createConveyorTile(const std::string& id, bool layerTop);
  virtual ConveyorPortalLayer* portals() const { return _portals.get(); }
  void dispose() override;
  // The pending runs and lamps, on the tween clock.
  void advanceTime(float time) override;

  // The cell's tile, or null.
  ConveyorTile* tileOf(const game::GameCell* cell) const;
  const std::vector<std::pair<game::GameCell*, TilePtr>>& effects() const { return _effects; }

  // Injected.
  inject::Injector* _injector = nullptr;
  game::core::controllers::conveyor::ConveyorController* _conveyorController = nullptr;

 private:
  INJECT_DECLARE();

  // On the display clock while runs or lamps wait.
  void joinClock();

  std::shared_ptr<ConveyorPortalLayer> _portals;
  std::vector<std::shared_ptr<game::core::controllers::conveyor::Conveyor>> _conveyors;
  // Cell to tile, in building order (a belt has few cells: a list scan).
  std::vector<std::pair<game::GameCell*, TilePtr>> _effects;
  std::unique_ptr<vantrel::matrix::Table<TilePtr>> _items;
  // The runs still to come of the moves under way; entries and their cell
  // lists are reused.
  struct Run {
    CellList cells;
    float wait = 0;
    float interval = 0;
    int left = 0;
  };
  std::vector<Run> _runs;
  using CellSpares = foundation::memory::SpareVectors<game::GameCell*, ConveyorLayer>;
  // Tiles whose lamps are still lighting.
  std::vector<ConveyorTile*> _lighting;
  lumen::animation::Juggler* _juggler = nullptr;
  bool _disposed = false;
};

}  // namespace vantrel::graphics::layers::conveyor
