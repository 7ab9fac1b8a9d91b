/*
 * Turns touches on one object into delayed calls that show or hide a hint view. The touch handler
 * sorts each touch by phase and passes it to showHintHandler() or autoHideHintHandler(), and each
 * of these first cancels the opposite timer, so the latest touch decides. When a timer runs out,
 * its flag is cleared and the stored handler calls show() or hide(). The listeners and delayed
 * calls carry this object's address, so they must be taken back before it is destroyed.
 */
#include "vantrel/ui/hint/HintEX.h"

#include "display/display/DisplayObject.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/game/Delayed.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/ui/hint/HintEXView.h"

namespace vantrel::ui::hint {

using lumen::events::TouchPhase;

HintEX::HintEX(const std::shared_ptr<lumen::display::DisplayObject>& object, std::string text, double x, double y,
               std::string, int, double showDelay, double delay, int maxWidth)
    : _text(std::move(text)),
      _position(static_cast<float>(x), static_cast<float>(y)),
      _delay(delay),
      _maxWidth(maxWidth),
      _showDelay(showDelay),
      _object(object) {
  // Without an object the hint answers no touches, but show() still works and takes the position
  // as a global point.
  if (object) listenObject(true);
}

HintEX::~HintEX() {
  listenObject(false);
  killTimers();
  // The layer the view was added to can hold its own share, so dropping _hintView alone could
  // leave the bubble on screen.
  if (_hintView) _hintView->removeFromStage();
}

void HintEX::listenObject(bool on) {
  auto object = _object.lock();
  if (!object) return;
  const lumen::events::EventListener touch(this, &HintEX::object_touchHandler);
  const lumen::events::EventListener removed(this, &HintEX::removeParentHandler);
  if (on) {
    object->addEventListener(lumen::events::TouchEvent::TOUCH, touch);
    object->addEventListener(lumen::events::Event::REMOVED_FROM_STAGE, removed);
  } else {
    object->removeEventListener(lumen::events::TouchEvent::TOUCH, touch);
    object->removeEventListener(lumen::events::Event::REMOVED_FROM_STAGE, removed);
  }
}

void HintEX::show() { addHint(); }

void HintEX::hide() { removeHint(); }

void HintEX::destroy() {
  // Must precede the reset, because listenObject() reaches the object through _object. A view on
  // screen is left alone here, which is why removeParentHandler() calls hide() first.
  listenObject(false);
  _object.reset();
  killTimers();
}

void HintEX::text(const std::optional<std::string>& value) {
  const std::string next = value.value_or(std::string());
  if (next == _text) return;
  _text = next;
  if (_hintView) _hintView->text(_text);
}

foundation::geom::Point HintEX::getObjectCoords(const foundation::geom::Point& point) const {
  auto object = _object.lock();
  return object ? object->localToGlobal(point) : point;
}

void HintEX::addHint() {
  if (!_hintView) _hintView = std::make_shared<HintEXView>(_maxWidth);
  _hintView->text(_text);
  // A local copy, because addToStage() may change the point it is given: a global y of -4 becomes
  // 10 there. _position stays as it was for the next show.
  foundation::geom::Point at = getObjectCoords(_position);
  _hintView->addToStage(at);
  _isShown = true;
}

void HintEX::removeHint() {
  if (_hintView) {
    // This also disposes the view, so the pointer is dropped and the next addHint() builds a new
    // one.
    _hintView->removeFromStage();
    _hintView.reset();
  }
  _isShown = false;
}

void HintEX::removeParentHandler(lumen::events::Event* event) {
  // A child of the object leaving the stage does not end the hint.
  if (!event || event->target() != event->currentTarget()) return;
  hide();
  destroy();
}

void HintEX::object_touchHandler(lumen::events::Event* event) {
  auto object = _object.lock();
  if (!object) return;
  auto* touchEvent = dynamic_cast<lumen::events::TouchEvent*>(event);
  if (!touchEvent) return;
  lumen::events::Touch* touch = touchEvent->getTouch(object.get());
  if (!touch) {
    // The pointer is elsewhere.
    autoHideHintHandler(true);
    return;
  }
  const std::string& phase = touch->phase();
  // In a canvas run hovering shows the hint and pressing hides it; otherwise pressing shows it and
  // moving or lifting hides it.
  if (ApplicationConfig::getInstance()->isCanvas()) {
    if (phase == TouchPhase::HOVER)
      showHintHandler();
    else if (phase == TouchPhase::BEGAN || phase == TouchPhase::MOVED)
      autoHideHintHandler(false);
  } else {
    if (phase == TouchPhase::BEGAN)
      showHintHandler();
    else if (phase == TouchPhase::MOVED || phase == TouchPhase::ENDED)
      autoHideHintHandler(false);
  }
}

void HintEX::showHintHandler() {
  // Cancels a pending hide, so a pointer that comes back in time keeps the hint up.
  killTimers(true, false);
  // A repeated event does not restart the wait: with a delay of 0.08, hovers at 0 and 0.05 seconds
  // still show the hint at 0.08.
  if (_showTimer || _isShown) return;
  showTimerDelay(foundation::Callback<void()>(this, &HintEX::showTimerHandler), _showDelay);
}

void HintEX::autoHideHintHandler(bool hideWithTimeout) {
  // Cancels a pending show, so a tap that ends before the show delay is over brings up no hint.
  killTimers(false, true);
  if (!hideWithTimeout) {
    hide();
    return;
  }
  if (_hideTimer || !_isShown) return;
  hideTimerDelay(foundation::Callback<void()>(this, &HintEX::hideTimerHandler), _showDelay);
}

void HintEX::showTimerHandler() { show(); }

void HintEX::hideTimerHandler() {
  killTimers(true, false);
  hide();
}

void HintEX::showTimerDelay(foundation::Callback<void()> handler, double delay) {
  _showTimer = true;
  _showTimerHandler = std::move(handler);
  // The delayed call names a fixed method and not the handler, so that killTimers() can find it
  // again by the same object and method.
  game::Delayed::call0(static_cast<float>(delay), game::Delayed::Callback0(this, &HintEX::showTimerDelay_delayed));
}

void HintEX::showTimerDelay_delayed() {
  // Cleared before the handler runs, so the handler can start a new timer and showPending() is
  // already false.
  _showTimer = false;
  if (_showTimerHandler) _showTimerHandler();
}

void HintEX::hideTimerDelay(foundation::Callback<void()> handler, double delay) {
  _hideTimer = true;
  _hideTimerHandler = std::move(handler);
  game::Delayed::call0(static_cast<float>(delay), game::Delayed::Callback0(this, &HintEX::hideTimerDelay_delayed));
}

void HintEX::hideTimerDelay_delayed() {
  _hideTimer = false;
  if (_hideTimerHandler) _hideTimerHandler();
}

// Each flag is cleared together with its delayed call. If _showTimer stayed true after its call
// was killed, showHintHandler() would return early and the hint would not come up on touch again.
void HintEX::killTimers(bool killHideTimer, bool killShowTimer) {
  if (killHideTimer) {
    game::Delayed::killCallsTo(game::Delayed::Callback0(this, &HintEX::hideTimerDelay_delayed));
    _hideTimer = false;
  }
  if (killShowTimer) {
    game::Delayed::killCallsTo(game::Delayed::Callback0(this, &HintEX::showTimerDelay_delayed));
    _showTimer = false;
  }
}

}  // namespace vantrel::ui::hint
