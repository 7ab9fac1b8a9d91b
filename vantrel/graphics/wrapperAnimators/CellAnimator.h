#pragma once
#include <memory>
#include <vector>

#include "display/events/EventDispatcher.h"
#include "foundation/Object.h"
#include "foundation/geom/Point.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/graphics/wrapperAnimators/IWrapperAnimator.h"
#include "vantrel/graphics/wrapperAnimators/ViewPoint.h"

namespace vantrel::game {
class GameCell;
}
namespace vantrel::graphics {
class FieldItemsVisibilityController;
class StoneWrapper;
}
namespace vantrel::graphics::layers {
class BaseCellLayer;
class CellsLayer;
class StoneLayer;
}  // namespace vantrel::graphics::layers

namespace vantrel::graphics::wrapperAnimators {

// Carries one platform cell (its cell-layer views, cell effects, stone and
// the stone's overlays) along the platform's route, turning the views whose
// layer turns and hiding them while the cell is outside the camera's area.
class CellAnimator : public foundation::Object, public IWrapperAnimator {
 public:
  using Route = std::vector<std::shared_ptr<game::data::Position>>;
  static const foundation::geom::Point ZERO_POINT;

  // `move` starts where the cell stood before the move.
  CellAnimator(game::GameCell* cell, const Route& move, float inTheta, layers::CellsLayer* cellsLayer,
               layers::StoneLayer* stoneLayer, const std::vector<layers::BaseCellLayer*>& layers,
               FieldItemsVisibilityController* visibilityController);
  ~CellAnimator() override;

  virtual double progress() const { return _progress; }
  virtual void progress(double value);
  void finish() override {}
  virtual void processPoint(double p);
  // Visibility and, where asked, position back as recorded.
  virtual void onComplete();
  virtual void putToPoolViewHandler(lumen::events::Event* event);
  virtual double getDistance() const;
  // Becomes the current animator of the stone view it carries, so that
  // nothing puts that view on its cell while the route plays; onComplete
  // lets go of it.
  void holdStoneView();
  // The route's length in units.
  static double getTempDistance(const Route& move);

  const MovedViews& views() const { return _views; }
  std::size_t segmentCount() const { return _resolutions.size(); }

 private:
  void record(lumen::display::DisplayObject* view, const ViewPoint& point);
  void unwatch();

  FieldItemsVisibilityController* _visibilityController;
  // The level may end mid-move: the controller is asked only while it lives.
  std::weak_ptr<foundation::Object> _visibilityRef;
  MovedViews _views;
  // Recycled: a platform move makes an animator for each of its cells.
  using Points = std::vector<foundation::geom::Point, foundation::memory::RecyclingAllocator<foundation::geom::Point>>;
  Points _points;
  Points _resolutions;
  double _progress = 0;
  game::data::Position _start;
  float _inTheta;
  std::vector<std::weak_ptr<lumen::display::DisplayObject>> _watched;
  std::weak_ptr<StoneWrapper> _wrapper;
  lumen::events::EventListener _onPutToPool;
};

}  // namespace vantrel::graphics::wrapperAnimators
