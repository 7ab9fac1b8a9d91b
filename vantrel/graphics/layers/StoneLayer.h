#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "foundation/geom/Point.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"
#include "vantrel/graphics/layers/clipping/IAlphaClipLayer.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace foundation::geom {
class Rectangle;
}
namespace lumen::display {
class BaseLayer;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}  // namespace lumen::display
namespace vantrel::game {
class FieldTable;
class GameStone;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::graphics {
class StoneAssets;
class StoneWrapper;
}  // namespace vantrel::graphics
namespace vantrel::graphics::gfx {
class StoneBlockerGfx;
}

namespace vantrel::graphics::layers {

class CellsLayer;
class StoneBlockerLayer;

// Owns the view of every stone on the board: the table from stone to view,
// the stone sub-layers, falls, the shuffle, explosions and blocker overlays.
// Not a display object itself: the board view stacks its layers.
class StoneLayer : private DisplayBackEnd,
                   public foundation::events::EventDispatcher,
                   public clipping::IAlphaClipLayer {
 public:
  static constexpr float SHUFFLE_NORMAL_TIME = 1.6f;
  static constexpr float SHUFFLE_REVERSE_TIME = 0.8f;
  static constexpr const char* BOTTOM = "layer_field_stone_bottom";
  static constexpr const char* MIDDLE = "layer_field_stone_middle";
  static constexpr const char* FLOWER = "layer_field_stone_flower";
  static constexpr const char* BLOCKER_SAND = "layer_field_stone_blocker_sand";
  static constexpr const char* BLOCKER_NET = "layer_field_stone_blocker_net";
  static constexpr const char* BLOCKER_INK = "layer_field_stone_blocker_ink";
  static constexpr const char* BLOCKER_AMBER = "layer_field_stone_blocker_amber";
  static constexpr const char* TOP = "layer_field_stone_top";
  static constexpr const char* LEVER = "layer_field_stone_lever";
  static constexpr const char* MOTION = "layer_field_stone_motion";
  static constexpr const char* GHOST = "layer_field_stone_ghost";
  static constexpr const char* SHUFFLE = "layer_field_stone_shuffle";
  // Seconds of the shuffle's way back to the cells.
  static constexpr float SHUFFLE_BACK_TIME = 0.5f;
  using WrapperPtr = std::shared_ptr<StoneWrapper>;
  using StonePtr = std::shared_ptr<game::GameStone>;
  using LayerPtr = std::shared_ptr<lumen::display::BaseLayer>;

  StoneLayer();
  ~StoneLayer() override;

  void updateAlphaClipping(int x, int y, bool visible, float alpha) override;
  bool hasAnyClipAlphaItem() override { return true; }
  virtual void initialise();
  virtual WrapperPtr addStone(const StonePtr& stone);
  virtual float fallStone(const StonePtr& stone, float animatorAdvanceTime);
  virtual void shuffleStones(const std::vector<StonePtr>& stones, bool reverse, const foundation::geom::Rectangle& fieldRect);
  virtual void wrapperToTop(StoneWrapper* wrapper);
  virtual void wrapperToDefault(StoneWrapper* wrapper);
  virtual void wrapperToMiddle(StoneWrapper* wrapper);
  virtual void addToLayer(const std::string& name, const std::shared_ptr<lumen::display::DisplayObject>& object);
  virtual void addBlocker(const game::GameStone& stone, const std::string& layerName,
                          const std::shared_ptr<gfx::StoneBlockerGfx>& gfx);
  virtual void removeBlocker(const game::GameStone& stone, const std::string& layerName);
  virtual std::vector<foundation::geom::Point> getRoundPath(const foundation::geom::Point& centre,
                                                           const foundation::geom::Point& point, float radius);
  virtual lumen::display::BaseLayer* getDefaultLayer(const std::string& name) const;
  virtual void updateStone(const game::GameStone* stone);
  virtual WrapperPtr findOrCreate(const StonePtr& stone);
  virtual foundation::geom::Point getPoint(const game::GameStone& stone) const;
  // The centre of a cell in the layer's frame.
  foundation::geom::Point cellCentre(int x, int y) const;
  virtual bool withoutBlockers(const game::GameStone* stone) const;
  virtual void blockersRemoved(const game::GameStone* stone);
  virtual StoneWrapper* getStoneWrapper(const game::GameStone* stone) const;
  virtual float explodeStone(const StonePtr& stone, bool byStep);
  // The last touch in the main layer's coordinates; none here (the touch
  // layer keeps one, which readers may hold on to).
  virtual foundation::geom::Point* getLocalPoint() { return nullptr; }
  virtual void removeWrapper(const game::GameStone* stone, bool destroyWrapper);
  virtual void dispose();
  virtual lumen::display::Sprite* mainLayer() const { return _mainLayer.get(); }
  virtual const LayerPtr& topLayer() const { return _topLayer; }
  virtual const LayerPtr& leverLayer() const { return _leverLayer; }
  virtual const LayerPtr& motionLayer() const { return _motionLayer; }
  virtual const LayerPtr& ghostLayer() const { return _ghostLayer; }
  virtual const LayerPtr& shuffleLayer() const { return _shuffleLayer; }
  virtual StoneBlockerLayer* sandLayer() const { return _sandLayer.get(); }
  virtual StoneBlockerLayer* netLayer() const { return _netLayer.get(); }
  virtual StoneBlockerLayer* inkElementLayer() const { return _inkElementLayer.get(); }
  virtual StoneBlockerLayer* amberLayer() const { return _amberLayer.get(); }
  virtual StoneWrapper* getWrapper(int x, int y) const;
  virtual StoneWrapper* getWrapperFast(int x, int y) const;
  virtual void zSortStones(const std::vector<StonePtr>& stones);

  // The stone's move path with every item's view position at its cell's centre.
  static void getMovingPath(game::GameStone& stone);
  static const std::unordered_set<const game::StoneType*>& initClippingTypes();

  std::size_t wrapperCount() const { return _order.size(); }
  // False while no stone graphics are set up (headless play): the model's
  // view actions then leave the layer alone.
  bool hasViews() const { return assets() != nullptr; }
  // Stone → view, in the order the views were made.
  const std::vector<std::pair<const game::GameStone*, WrapperPtr>>& wrappers() const { return _order; }
  const std::shared_ptr<lumen::display::Sprite>& mainLayerPtr() const { return _mainLayer; }

 protected:
  INJECT_DECLARE();

  CellsLayer* _grid = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  StoneAssets* _stoneAssets = nullptr;
  game::FieldTable* _fieldTable = nullptr;

 private:
  StoneAssets* assets() const;
  void buildLayers();
  void track(const game::GameStone* stone, WrapperPtr wrapper);
  WrapperPtr untrack(const game::GameStone* stone);
  void moveTo(StoneWrapper* wrapper, lumen::display::DisplayObjectContainer* layer);

  const std::unordered_set<const game::StoneType*>& CLIPPING_TYPES;
  std::shared_ptr<lumen::display::Sprite> _mainLayer;
  // Stone → view in the order the views were made (a removal moves the last
  // one into its place), so walks never depend on addresses.
  std::vector<std::pair<const game::GameStone*, WrapperPtr>> _order;
  // Its entries from the recycler: views come and go every move.
  std::unordered_map<const game::GameStone*, std::size_t, std::hash<const game::GameStone*>,
                     std::equal_to<const game::GameStone*>,
                     foundation::memory::RecyclingAllocator<std::pair<const game::GameStone* const, std::size_t>>>
      _stones;
  LayerPtr _bottomLayer, _middleLayer, _flowerLayer, _topLayer, _leverLayer, _motionLayer, _ghostLayer, _shuffleLayer;
  std::shared_ptr<StoneBlockerLayer> _sandLayer, _netLayer, _inkElementLayer, _amberLayer;
  std::map<std::string, lumen::display::BaseLayer*> _layers;
};

}  // namespace vantrel::graphics::layers
