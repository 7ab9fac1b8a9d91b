#pragma once
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "display/events/EventDispatcher.h"
#include "foundation/Object.h"
#include "foundation/geom/Point.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/graphics/wrapperAnimators/ViewPoint.h"

namespace vantrel::game {
class GameCell;
class GameStone;
class PathItem;
}  // namespace vantrel::game
namespace vantrel::game::core::controllers::conveyor {
class Conveyor;
}
namespace vantrel::graphics {
class StoneWrapper;
}
namespace vantrel::graphics::layers {
class BaseCellLayer;
class CellsLayer;
class SpecialDropLayer;
class StoneLayer;
}  // namespace vantrel::graphics::layers

namespace vantrel::graphics::wrapperAnimators {

class TeleportCellInContainer;
class TeleportCellOutContainer;

// Carries what one belt cell shows (its stone view, its cell-layer views
// and cell effects) along the stone's conveyor path; a portal passage
// slides copies into the entry and the views out of the exit, clipped.
class ConveyorAnimator : public foundation::Object {
 public:
  using Conveyor = game::core::controllers::conveyor::Conveyor;
  using PathList = std::vector<std::shared_ptr<game::PathItem>>;
  // Views already copied for a passage, by the belt that copied them; one
  // map for all belts of a move.
  using LockedViews =
      std::map<lumen::display::DisplayObject*, const Conveyor*, std::less<lumen::display::DisplayObject*>,
               foundation::memory::RecyclingAllocator<std::pair<lumen::display::DisplayObject* const, const Conveyor*>>>;
  static constexpr int BOTTOM = 0;
  static constexpr int MIDDLE = 1;
  static constexpr int TOP = 2;
  static const foundation::geom::Point ZERO_POINT;

  // `cell` is the board cell the stone stands on now; `layers` the board
  // view's conveyor layers; `passageLayer` the stone layer's
  // (passageLayerOf), looked up once for all cells of a belt.
  ConveyorAnimator(const Conveyor* conveyor, game::GameStone* stone, game::GameCell* cell,
                   layers::StoneLayer* stoneLayer, layers::CellsLayer* cellsLayer,
                   layers::SpecialDropLayer* specialDropLayer, const std::vector<layers::BaseCellLayer*>& layers,
                   std::shared_ptr<LockedViews> lockedViews, lumen::display::DisplayObjectContainer* passageLayer);
  ConveyorAnimator(const Conveyor* conveyor, game::GameStone* stone, game::GameCell* cell,
                   layers::StoneLayer* stoneLayer, layers::CellsLayer* cellsLayer,
                   layers::SpecialDropLayer* specialDropLayer, const std::vector<layers::BaseCellLayer*>& layers,
                   std::shared_ptr<LockedViews> lockedViews)
      : ConveyorAnimator(conveyor, stone, cell, stoneLayer, cellsLayer, specialDropLayer, layers,
                         std::move(lockedViews), passageLayerOf(stoneLayer)) {}
  // Where a passage's copies of the stone layer's views go.
  static lumen::display::DisplayObjectContainer* passageLayerOf(const layers::StoneLayer* stoneLayer);
  ~ConveyorAnimator() override;

  virtual ViewPoint viewPointFactory(lumen::display::DisplayObject* view, layers::BaseCellLayer* layer,
                                     const game::PathItem& first);
  virtual void updateProgress(double p);
  virtual void progressTeleporting(game::PathItem* item, double u);
  virtual void createFakeCellTeleportView(game::PathItem* item);
  virtual void removeTeleporting();
  virtual void onComplete();
  virtual void putToPoolViewHandler(lumen::events::Event* event);
  virtual double getDistance() const;
  static double getTempDistance(const PathList& path);

  const MovedViews& views() const { return _views; }
  const Segments& segments() const { return _segments; }
  game::PathItem* teleporting() const { return _teleporting; }
  // Nothing to carry and no portal on the way (a board without views, or
  // every view gone back to its pool): a frame of the move changes nothing.
  // Views are only recorded when the animator is made.
  bool idle() const { return _views.empty() && !_teleporting && _segments.portals.empty(); }
  // The stone view, while it lives.
  StoneWrapper* wrapper() const { return _wrapperRef.expired() ? nullptr : _wrapper; }

 private:
  void record(lumen::display::DisplayObject* view, const ViewPoint& point);
  void unwatch();

  std::shared_ptr<LockedViews> _lockedViews;
  const Conveyor* _conveyor;
  layers::CellsLayer* _cellsLayer;
  // One animator per belt cell per move: every list and node it holds is
  // recycled, so a warm move makes none.
  template <class T>
  using List = std::vector<T, foundation::memory::RecyclingAllocator<T>>;
  template <class T>
  using ByLayer = std::map<int, T, std::less<int>, foundation::memory::RecyclingAllocator<std::pair<const int, T>>>;

  MovedViews _views;
  MovedViewList _cellViews;
  Segments _segments;
  StoneWrapper* _wrapper = nullptr;
  std::weak_ptr<lumen::display::DisplayObject> _wrapperRef;
  game::PathItem* _teleporting = nullptr;
  ByLayer<std::shared_ptr<TeleportCellInContainer>> _containersIn;
  ByLayer<std::shared_ptr<TeleportCellOutContainer>> _containersOut;
  // The passage's containers' parents, by layer id (BOTTOM, MIDDLE, TOP).
  std::array<lumen::display::DisplayObjectContainer*, 3> _layerTeleport{};
  // The effect views watched for going back to their pool.
  List<std::weak_ptr<lumen::display::DisplayObject>> _watched;
  lumen::events::EventListener _onPutToPool;
  // The level may end mid-move: its layers are reached only while they live.
  std::weak_ptr<foundation::Object> _board;
  bool _onBoard = false;
};

}  // namespace vantrel::graphics::wrapperAnimators
