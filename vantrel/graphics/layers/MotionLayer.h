#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/InjectDeclare.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace inject {
class Injector;
}
namespace vantrel::game {
class Direction;
class GameCell;
class GameField;
}  // namespace vantrel::game

namespace vantrel::graphics {
class StoneViewClassMap;
}

namespace vantrel::graphics::layers {

class CellsLayer;
class MotionCellLayer;
namespace motion {
class MotionView;
}

// The views of the motion lines' finishes and portals, in two layers: the
// top one above the stone ghosts, and the bottom one under the board's clip,
// where they stand while the camera moves. The view actions play the
// portal, finish and explosion effects through it.
class MotionLayer : public foundation::Object {
 public:
  using ViewPtr = std::shared_ptr<motion::MotionView>;

  MotionLayer();
  ~MotionLayer() override;

  virtual void postConstruct();
  virtual void dispose();
  virtual void onCameraMoveStart(foundation::events::Event& event);
  virtual void onCameraMoveEnd(foundation::events::Event& event);
  virtual void draw();
  // Seconds the effect takes; 0 for a cell without a view.
  virtual float portalEffect(game::GameCell* cell);
  virtual float finishEffect(game::GameCell* cell, const game::Direction* direction);
  virtual void explode(game::GameCell* cell);
  virtual void updateLayer(MotionCellLayer* layer, game::GameCell* cell);
  // The view's position, or none without a view.
  virtual std::optional<foundation::geom::Point> getCenterView(game::GameCell* cell);
  virtual bool availableExplode(game::GameCell* cell);
  virtual MotionCellLayer* bottom() const { return _bottom.get(); }
  virtual MotionCellLayer* top() const { return _top.get(); }

  motion::MotionView* viewOf(const game::GameCell* cell) const;
  const std::vector<std::pair<game::GameCell*, ViewPtr>>& views() const { return _viewMap; }

  // Injected.
  game::GameField* _field = nullptr;
  CellsLayer* _cellsLayer = nullptr;
  // The view classes by motion type; when not set, the class map the stone
  // view factory was given (the class map is no service of the level).
  StoneViewClassMap* _viewClassMap = nullptr;
  inject::Injector* _injector = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;

 private:
  INJECT_DECLARE();

  foundation::events::EventListener _onStart;
  foundation::events::EventListener _onEnd;
  // Cell to view, in the order they were drawn.
  std::vector<std::pair<game::GameCell*, ViewPtr>> _viewMap;
  std::shared_ptr<MotionCellLayer> _bottom;
  std::shared_ptr<MotionCellLayer> _top;
  bool _listening = false;
};

}  // namespace vantrel::graphics::layers
