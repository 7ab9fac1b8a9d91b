/*
 * Turns stage touches into selections, swap requests, chain-drag signals and booster clicks.
 * onStageTouch filters each touch, maps it to a board cell and passes it to a handler by phase:
 * press, move or release. The handlers share two pieces of state: the selected cell, which can
 * outlive a release so that a second tap completes a swap, and the drag start, which lasts for one
 * press at most. Results leave as events through the injected dispatcher or the interaction
 * controller, while over and out events are dispatched by the layer itself.
 */
#include "vantrel/graphics/layers/InteractiveStoneLayer.h"

#include <cmath>

#include "display/core/Lumen.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/events/DragEvent.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/events/SwipeEvent.h"
#include "vantrel/graphics/layers/SelectedLayer.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::graphics::layers {

using game::Direction;
using game::GameCell;
using lumen::events::TouchPhase;

// Without a current Lumen or a stage the layer is still built, but it hears no touches.
InteractiveStoneLayer::InteractiveStoneLayer() : _onTouch(this, &InteractiveStoneLayer::onStageTouch) {
  if (lumen::core::Lumen::current) _stage = lumen::core::Lumen::current->stage();
  if (_stage) {
    // The stage is held by raw pointer, so this weak reference is what later tells whether it
    // still exists.
    _stageLife = _stage->weak_from_this();
    _stage->addEventListener(lumen::events::TouchEvent::TOUCH, _onTouch);
  }
}

InteractiveStoneLayer::~InteractiveStoneLayer() { dispose(); }

// Also run by the destructor, so it can run twice; clearing _stage makes the second pass skip the
// listener. The listener must be removed before the layer goes, since it points back to this
// object.
void InteractiveStoneLayer::dispose() {
  _lastTarget = nullptr;
  _selected = nullptr;
  if (_stage && !_stageLife.expired()) _stage->removeEventListener(lumen::events::TouchEvent::TOUCH, _onTouch);
  _stage = nullptr;
  StoneLayer::dispose();
}

void InteractiveStoneLayer::onStageTouch(lumen::events::Event* event) {
  // An open dialog window takes precedence: the touch is dropped whole, with no change to
  // selection or drag.
  if (_dialogManager && _dialogManager->currentWindow()) return;
  auto* touchEvent = dynamic_cast<lumen::events::TouchEvent*>(event);
  if (!touchEvent) return;
  lumen::events::Touch* touch = touchEvent->getTouch(_stage);
  // A touch that hit nothing reaches the stage without a target.
  if (!touch && !touchEvent->touches().empty() && !touchEvent->touches().front()->target())
    touch = touchEvent->touches().front().get();
  if (!touch) return;
  // The lock has one exception: touches still pass while the booster controller reports itself as
  // handler.
  if (_lockTouch && !(_boosterController && _boosterController->isHandler())) return;
  // Drops a repeat of the same touch. Stamps are kept per phase, so a press and a release with
  // equal timestamps both count, while a second press with that timestamp is ignored.
  auto seen = _timestamp.find(touch->phase());
  if (seen != _timestamp.end() && seen->second == touch->timestamp()) return;
  _timestamp[touch->phase()] = touch->timestamp();
  const std::string phase = touch->phase();
  _globalPoint.setTo(touch->globalX(), touch->globalY());
  // Cells are measured in the main layer's coordinates. Without that layer the global point is
  // used as it is.
  if (lumen::display::Sprite* main = mainLayer())
    main->globalToLocal(_globalPoint, &_localPoint);
  else
    _localPoint = _globalPoint;
  GameCell* target = nullptr;
  // Negative points must be refused before the cast: it truncates towards zero, so -10 / 64 would
  // become column 0 instead of lying off the board.
  if (_localPoint.x >= 0 && _localPoint.y >= 0 && field) {
    // Cells are 64 units wide and high: a local x of 130 gives 130 / 64 = 2.03, so column 2.
    const int x = static_cast<int>(_localPoint.x / 64);
    const int y = static_cast<int>(_localPoint.y / 64);
    GameCell* cell = field->getCell(x, y);
    // A cell that has a parent in the motion controller is replaced by it, so all later steps work
    // on the parent.
    GameCell* parent = cell && _motionController ? _motionController->cellParent(cell) : nullptr;
    target = parent ? parent : cell;
    // Sent before the availability test, so during a started swipe the event may carry a null
    // target or a cell that can't be touched.
    if (_swipeController && _swipeController->swipeStarted()) {
      events::SwipeEvent next(events::SwipeEvent::SWIPE_NEXT, nullptr, target);
      if (_ed) _ed->dispatchEvent(next);
    }
    if (target && availableTouch(target)) {
      if (phase == TouchPhase::ENDED) {
        // onMouseEnded settles the selection and ends the swipe; onMouseUp then forgets the drag
        // start.
        onMouseEnded(target);
        onMouseUp();
      } else if (phase == TouchPhase::BEGAN) {
        onMouseDown(target, static_cast<int>(touch->globalX()), static_cast<int>(touch->globalY()));
      } else if (phase == TouchPhase::HOVER || phase == TouchPhase::MOVED) {
        onMouseMoved(target, *touch);
        processOverOutEvents(target);
      }
      return;
    }
  }
  // Reached when the touch is off the board or its cell is unavailable. A release there drops the
  // selection; other phases keep it but end the drag and send the out event for the last cell.
  if (phase == TouchPhase::ENDED) onMouseEnded(nullptr);
  onMouseUp();
  processOverOutEvents(nullptr);
}

// The upper bounds are exclusive: an area with posX 2 and boundsX 5 accepts columns 2, 3 and 4.
// The tutorial test reads _globalPoint rather than the cell, so the answer belongs to the touch
// onStageTouch handled last.
bool InteractiveStoneLayer::availableTouch(GameCell* cell) {
  if (!cell || !field) return false;
  if (const auto& area = field->activeArea()) {
    if (cell->posX() < area->posX() || cell->posX() >= area->boundsX() || cell->posY() < area->posY() ||
        cell->posY() >= area->boundsY())
      return false;
  }
  if (cell->isLockMotion()) return false;
  if (tutorialView) return !tutorialView->hitBlocker(_globalPoint);
  return true;
}

// Swipe stones are refused here because onMouseStart handles them, by chain and not by swap.
bool InteractiveStoneLayer::availableStone(const game::GameStone* stone) const {
  return stone && !stone->lockCombination && stone->allowedSwap && stone->isMovable() && !stone->isDelayedExplosion() &&
         stone->effect() != game::StoneEffect::SWIPE;
}

// Handles a press in two steps: the swipe or booster action first, then selection for a swap. A
// press on a neighbour of the selected cell counts as the second tap and sends the move; any other
// available stone becomes the new selection.
void InteractiveStoneLayer::onMouseDown(GameCell* target, int x, int y) {
  const bool plain = !_isBoosterMode && !_isConsoleMode;
  if (plain) {
    onMouseStart(target);
  } else if (!target->isNull) {
    dispatchBoosterEvent(target);
  }
  // Leaves a swipe stone selected by onMouseStart untouched, as availableStone refuses it before
  // removeSelection is reached.
  if (!availableStone(target->getStone().get())) return;
  if (_selected && _selected != target && availableStone(_selected->getStone().get())) {
    if (const Direction* direction = getClickDirection(target)) {
      dispatchMoveEvent(direction);
      return;
    }
  }
  removeSelection();
  _dragStart = foundation::geom::Point(static_cast<float>(x), static_cast<float>(y));
  // In booster or console mode nothing gets selected, so a drag that follows ends in
  // dispatchMoveEvent without an event.
  if (!plain) return;
  _selected = target;
  if (sound::SoundManager* sounds = domain::M3Repository::getInstance()->soundManager()) sounds->playSound("element_tap");
  if (_selectedLayer) _selectedLayer->updatePosition(_selected);
}

// Opens a chain only on a swipe stone and only while no timeline cycle has started; otherwise the
// press has no effect here.
void InteractiveStoneLayer::onMouseStart(GameCell* target) {
  const auto& stone = target->getStone();
  if (!stone || stone->effect() != game::StoneEffect::SWIPE || (timeline && timeline->cycleStarted())) return;
  _selected = target;
  if (_selectedLayer) _selectedLayer->updatePosition(target);
  if (_interactionController) _interactionController->dispatchSwipeEvent(events::SwipeEvent::SWIPE_START, stone);
}

void InteractiveStoneLayer::onMouseMoved(GameCell* /*target*/, const lumen::events::Touch& touch) {
  if (!_dragStart) return;
  if (const Direction* direction = getDirection(touch.globalX(), touch.globalY())) {
    dispatchMoveEvent(direction);
    // Ends the drag once it has given a direction, so one press yields at most one move however
    // far the finger travels.
    onMouseUp();
  }
}

// Uses the longer axis, with ties going to the horizontal. From (100, 100) to (130, 75), dx is 30
// and dy is 25, so the result is RIGHT. Exactly 20 on both axes is still no drag. Smaller y means
// TOP.
const Direction* InteractiveStoneLayer::getDirection(double x, double y) const {
  if (!_dragStart) return nullptr;
  const double dx = std::abs(x - _dragStart->x);
  const double dy = std::abs(y - _dragStart->y);
  if (dx <= DRAG_MIN_DISTANCE && dy <= DRAG_MIN_DISTANCE) return nullptr;
  if (dy > dx) return y < _dragStart->y ? Direction::TOP : Direction::BOTTOM;
  return x < _dragStart->x ? Direction::LEFT : Direction::RIGHT;
}

// Only cells that share an edge count: from (3, 4) a tap on (3, 5) gives BOTTOM, while (4, 5) is
// diagonal and gives null.
const Direction* InteractiveStoneLayer::getClickDirection(const GameCell* target) const {
  if (!_selected || !target) return nullptr;
  const int sx = _selected->posX(), sy = _selected->posY(), tx = target->posX(), ty = target->posY();
  if (sx == tx && std::abs(sy - ty) == 1) return sy < ty ? Direction::BOTTOM : Direction::TOP;
  if (sy == ty && std::abs(sx - tx) == 1) return sx < tx ? Direction::RIGHT : Direction::LEFT;
  return nullptr;
}

void InteractiveStoneLayer::dispatchMoveEvent(const Direction* direction) {
  // While interaction is locked the selection stays, so the player can try the move again.
  if (!_selected || (_interactionController && _interactionController->isLocked())) return;
  const game::GameStonePtr& neighbour =
      field->getStoneNear(_selected->posX(), _selected->posY(), direction, game::selector::SelectType::ACTIVE_FIELD);
  // A missing neighbour still sends the event, with a null stone, and leaves the decision to the
  // listeners. A neighbour that doesn't allow swaps sends nothing, but the selection is dropped in
  // both cases.
  if (!neighbour || neighbour->allowedSwap) {
    events::DragEvent event(_selected->getStone(), neighbour, direction);
    if (_ed) _ed->dispatchEvent(event);
  }
  removeSelection();
}

// A release on the selected cell keeps it selected, which is what lets a later tap on a neighbour
// finish the swap. SWIPE_END goes out on each release, whether or not a chain was opened.
void InteractiveStoneLayer::onMouseEnded(GameCell* target) {
  if (target != _selected) removeSelection();
  if (_interactionController) _interactionController->dispatchSwipeEvent(events::SwipeEvent::SWIPE_END, nullptr);
}

void InteractiveStoneLayer::onMouseUp() { _dragStart.reset(); }

void InteractiveStoneLayer::removeSelection() {
  if (!_selected) return;
  if (_selectedLayer) _selectedLayer->hideSelection();
  _selected = nullptr;
}

// Sends events only when the cell changes: out for the old one, then over for the new one. A null
// target sends just the out event.
void InteractiveStoneLayer::processOverOutEvents(GameCell* target) {
  if (target == _lastTarget) return;
  if (_lastTarget) {
    events::InteractiveStoneMouseEvent out(events::InteractiveStoneMouseEvent::OUT_EVENT,
                                           foundation::geom::Point(static_cast<float>(_lastTarget->posX()),
                                                                   static_cast<float>(_lastTarget->posY())),
                                           _lastTarget);
    dispatchEvent(out);
  }
  _lastTarget = target;
  if (target) {
    events::InteractiveStoneMouseEvent over(
        events::InteractiveStoneMouseEvent::OVER_EVENT,
        foundation::geom::Point(static_cast<float>(target->posX()), static_cast<float>(target->posY())), target);
    dispatchEvent(over);
  }
}

// Stones that can't be exploded normally refuse the click. The SWIPE, LOCK and GHOST types still
// take it, as does a cell with a motion parent.
void InteractiveStoneLayer::dispatchBoosterEvent(GameCell* target) {
  const auto& stone = target->getStone();
  if (!stone || !stone->allowedSwap) return;
  if (stone->lockExplode || stone->isIndestructible()) {
    const game::StoneType* type = stone->stoneType();
    const bool moving = _motionController && _motionController->cellParent(target) != nullptr;
    if (type != game::StoneType::SWIPE && type != game::StoneType::LOCK && type != game::StoneType::GHOST && !moving) return;
  }
  events::InteractiveStoneMouseEvent click(
      events::InteractiveStoneMouseEvent::RAW_CLICK_EVENT,
      foundation::geom::Point(static_cast<float>(target->posX()), static_cast<float>(target->posY())), target);
  if (_ed) _ed->dispatchEvent(click);
  removeSelection();
}

// Only field lacks the optional mark, so the code above checks the other injected pointers before
// use. The names in this text must match those in the field calls below.
INJECT_CLASS(InteractiveStoneLayer, "com.tramlo.vantrel.graphics.layers.InteractiveStoneLayer",
             "com.tramlo.vantrel.graphics.layers.StoneLayer",
             R"({"vars":[{"name":"field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"tutorialView","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.tutorial.ITutorialView"},)"
             R"({"name":"_selectedLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.SelectedLayer"},)"
             R"({"name":"_motionController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"},)"
             R"({"name":"_boosterController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.booster.BoosterController"},)"
             R"({"name":"_dialogManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"},)"
             R"({"name":"_interactionController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.InteractionController"},)"
             R"({"name":"_swipeController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.controllers.SwipeController"},)"
             R"({"name":"builderDO","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
             R"({"name":"timeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("field", &InteractiveStoneLayer::field)
    .field("tutorialView", &InteractiveStoneLayer::tutorialView)
    .field("_selectedLayer", &InteractiveStoneLayer::_selectedLayer)
    .field("_motionController", &InteractiveStoneLayer::_motionController)
    .field("_boosterController", &InteractiveStoneLayer::_boosterController)
    .field("_dialogManager", &InteractiveStoneLayer::_dialogManager)
    .field("_interactionController", &InteractiveStoneLayer::_interactionController)
    .field("_swipeController", &InteractiveStoneLayer::_swipeController)
    .field("builderDO", &InteractiveStoneLayer::builderDO)
    .field("timeline", &InteractiveStoneLayer::timeline);

}  // namespace vantrel::graphics::layers
