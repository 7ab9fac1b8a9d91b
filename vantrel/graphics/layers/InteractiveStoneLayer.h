/*
 * Holds the touch state of the board: current selection, drag start, last hovered cell and the
 * modes that change what a press means. onStageTouch is the entry point and calls the other
 * handlers, which are virtual so that a subclass can replace single steps. Cells, stage and
 * injected controllers are plain pointers that the layer doesn't own. Touches stay locked until
 * setLockTouch(false) is called.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "display/events/EventDispatcher.h"
#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace lumen::display {
class Stage;
}
namespace lumen::events {
class Event;
class Touch;
}  // namespace lumen::events
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::booster {
class BoosterController;
}
namespace vantrel::game {
class Direction;
class GameCell;
class GameField;
}  // namespace vantrel::game
namespace vantrel::game::controllers {
class SwipeController;
}
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::game::timeline {
class GameTimeline;
}
namespace vantrel::tutorial {
class ITutorialView;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}
namespace vantrel::graphics {
class InteractionController;
}

namespace vantrel::graphics::layers {

class SelectedLayer;

// The stone layer that takes the player's touches: a touch selects a cell,
// a drag of more than 20 stage units or a tap on a neighbour becomes a swap
// ("dragEvent"), a swipe stone opens a chain drag, a booster waiting for its
// target gets a click on the cell.
class InteractiveStoneLayer : public StoneLayer {
 public:
  // Measured in global touch coordinates, not in the local ones used to find a cell.
  static constexpr double DRAG_MIN_DISTANCE = 20.0;
  static constexpr double CLICK_MIN_DISTANCE = 1.0;
  static constexpr double RADIUS = 0.8;
  static constexpr foundation::geom::Rectangle SWIPE_TARGET_RECT{12.8f, 12.8f, 38.4f, 38.4f};

  InteractiveStoneLayer();
  ~InteractiveStoneLayer() override;

  // Affects only touches that arrive later; the current selection and drag start are left as they
  // are.
  virtual void setLockTouch(bool value) { _lockTouch = value; }
  virtual void onStageTouch(lumen::events::Event* event);
  virtual bool availableTouch(game::GameCell* cell);
  virtual void processOverOutEvents(game::GameCell* target);
  virtual void onMouseDown(game::GameCell* target, int x, int y);
  virtual bool availableStone(const game::GameStone* stone) const;
  virtual void onMouseStart(game::GameCell* target);
  virtual void onMouseMoved(game::GameCell* target, const lumen::events::Touch& touch);
  virtual void onMouseEnded(game::GameCell* target);
  virtual void onMouseUp();
  virtual void dispatchBoosterEvent(game::GameCell* target);
  virtual void dispatchMoveEvent(const game::Direction* direction);
  virtual void removeSelection();
  virtual const game::Direction* getClickDirection(const game::GameCell* target) const;
  virtual const game::Direction* getDirection(double x, double y) const;
  // Null when no stage existed at construction, and again after dispose.
  virtual lumen::display::Stage* stage() const { return _stage; }
  // While this or console mode is on, a press sends a booster click instead of selecting a cell.
  virtual void isBoosterMode(bool value) { _isBoosterMode = value; }
  virtual bool isBoosterMode() const { return _isBoosterMode; }
  virtual void isConsoleMode(bool value) { _isConsoleMode = value; }
  // Points into the layer itself, so the value changes with each touch that passes the filters,
  // and the pointer must not outlive the layer.
  foundation::geom::Point* getLocalPoint() override { return &_localPoint; }
  void dispose() override;

  game::GameCell* selected() const { return _selected; }
  bool lockTouch() const { return _lockTouch; }
  // The tutorial view the touches ask; injected when the run has one.
  void setTutorialView(tutorial::ITutorialView* view) { tutorialView = view; }

 protected:
  INJECT_DECLARE();

  game::GameField* field = nullptr;
  tutorial::ITutorialView* tutorialView = nullptr;
  SelectedLayer* _selectedLayer = nullptr;
  game::core::controllers::motion::MotionController* _motionController = nullptr;
  booster::BoosterController* _boosterController = nullptr;
  windows::dialogManager::DialogManager* _dialogManager = nullptr;
  InteractionController* _interactionController = nullptr;
  game::controllers::SwipeController* _swipeController = nullptr;
  FieldBuilderDO* builderDO = nullptr;
  game::timeline::GameTimeline* timeline = nullptr;

 private:
  // Set by a press on an available stone and empty otherwise; getDirection returns null without
  // it.
  std::optional<foundation::geom::Point> _dragStart;
  bool _isBoosterMode = false;
  bool _isConsoleMode = false;
  // Last handled timestamp for each touch phase, keyed by the phase name.
  std::map<std::string, double> _timestamp;
  foundation::geom::Point _globalPoint;
  foundation::geom::Point _localPoint;
  foundation::geom::Point _cellPoint;
  bool _lockTouch = true;
  // Set on press and cleared by removeSelection, which also hides the marker in the selected
  // layer.
  game::GameCell* _selected = nullptr;
  // Cell of the last over event, kept so that the matching out event can be sent.
  game::GameCell* _lastTarget = nullptr;
  lumen::display::Stage* _stage = nullptr;
  // Guards _stage in dispose: once it has expired, the raw pointer must not be used.
  std::weak_ptr<foundation::Object> _stageLife;
  lumen::events::EventListener _onTouch;
};

}  // namespace vantrel::graphics::layers
