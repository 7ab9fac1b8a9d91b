/*
 * Scrolls a content sprite behind a viewport by moving it opposite to _currentPosition. Setup runs
 * through onUIInitialized; viewportSetTo and updateContentSize then supply the two sizes whose
 * difference is the scroll range. updateContentSize also calls activate or deactivate, which
 * attach and detach the touch, wheel and juggler input. Drags, wheel steps, thumb moves and
 * programmed jumps all end in setPositionInternal, which clamps the position, moves the content
 * and thumb and reports the change. Between touches advanceTime carries on a swipe, an animation
 * or the return from beyond an edge, in that order of precedence.
 */
#include "vantrel/ui/components/scroll/UIScrollController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/animation/Juggler.h"
#include "display/display/Quad.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/events/WheelEvent.h"
#include "display/game/Delayed.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"

namespace vantrel::ui::components::scroll {

// Builds the JSON entry of one injected variable by joining adjacent string literals, so each
// argument must itself be a literal.
#define SCROLL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(UIScrollController, "com.tramlo.vantrel.ui.components.scroll.UIScrollController",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" SCROLL_IG("_containerSprite", "ScrollContainer", "lumen.display.Sprite")
             "," SCROLL_IG("_container", "ScrollContainer.Content", "lumen.display.Sprite")
             "," SCROLL_IG("_thumbImage", "Scroll", "com.tramlo.vantrel.ui.components.scroll.UIScrollThumb")
             "," SCROLL_IG("_thumbSize", "ScrollBarContainer", "lumen.display.DisplayObject")
             "," SCROLL_IG("_scrollSize", "ScrollSize", "lumen.display.DisplayObject") "]}")
    .ctor<>()
    .field("_containerSprite", &UIScrollController::_containerSprite)
    .field("_container", &UIScrollController::_container)
    .field("_thumbImage", &UIScrollController::_thumbImage)
    .field("_thumbSize", &UIScrollController::_thumbSize)
    .field("_scrollSize", &UIScrollController::_scrollSize);

#undef SCROLL_IG

namespace {
using foundation::geom::Point;
using foundation::geom::Rectangle;
using lumen::events::EventListener;
using lumen::events::TouchPhase;
// Stands for "no touch yet". NaN is unequal even to itself, so it has to be tested with isnan.
constexpr double NOT_A_TIME = std::numeric_limits<double>::quiet_NaN();

lumen::events::Touch* firstTouch(lumen::events::Event* event, const lumen::events::EventDispatcher* target) {
  auto* touchEvent = dynamic_cast<lumen::events::TouchEvent*>(event);
  if (!touchEvent) return nullptr;
  return touchEvent->getTouch(target);
}
}  // namespace

UIScrollController::UIScrollController()
    : _lastFingerTouchTime(NOT_A_TIME), _prelastFingerTouchTime(NOT_A_TIME) {}

// The juggler and a pending delayed call both refer to this object by address, so both are undone
// here even if dispose was not run.
UIScrollController::~UIScrollController() {
  if (_juggler) _juggler->remove(this);
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &UIScrollController::releaseMoved));
}

// Without a container sprite nothing is set up; manualInit makes one first and then comes here. A
// missing content sprite is created, and the scroll state is reset, so flags and springs have to
// be set after this call.
void UIScrollController::onUIInitialized() {
  if (!_containerSprite) return;
  if (!_container) {
    _container = std::make_shared<lumen::display::Sprite>();
    _containerSprite->addChild(_container);
  }
  const float wheelStep = _wheelStep, ratio = _scrollRatio;
  _spring = Rectangle();
  _springWithoutScroll = false;
  _horisontalScrollEnabled = _verticalScrollEnabled = true;
  _clipRect = _ignoreWheelToggleEnableEvents = _adjustThumbSize = false;
  _mouseDown = _moved = _isThumbTouch = _isInSpring = false;
  // Unit sizes hold until real ones arrive, which keeps divisions by a viewport or content size
  // away from zero.
  _viewport = Rectangle(0, 0, 1, 1);
  _bounds = Rectangle(0, 0, 1, 1);
  _scrollBounds = Rectangle(0, 0, 1, 1);
  _mouseDownPoint = Point();
  _mouseCurrentPoint = Point();
  _currentPositionPercents = Point();
  _wheelStep = wheelStep;
  _scrollRatio = ratio;
  if (_thumbSize) _thumbSize->visible(false);
  if (_scrollSize) {
    _scrollSize->visible(false);
    // The flag keeps a repeated initialisation from adding the resize listener twice.
    if (!_resizeListening)
      foundation::events::setListening(app::Repository::getInstance()->resizer(),
                                       app::GameResizer::GAME_RESIZE_FINISH_EVENT, true, this,
                                       &UIScrollController::onResizeFinish);
    _resizeListening = true;
  } else {
    // Sized by its owner through viewportSetTo.
    auto quad = std::make_shared<lumen::display::Quad>(1, 1, 0);
    quad->visible(false);
    addChild(quad);
    _scrollSize = quad;
  }
  updateScrollSize();
}

// For a controller built in code, with no template to bind its sprites.
void UIScrollController::manualInit() {
  _containerSprite = std::make_shared<lumen::display::Sprite>();
  addChild(_containerSprite);
  onUIInitialized();
}

void UIScrollController::updateScrollSize() {
  if (!_scrollSize || !_containerSprite) return;
  const float w = _scrollSize->width(), h = _scrollSize->height();
  // The transparent quad lies at index 0, under the content, and spans the whole viewport, so gaps
  // between pieces of content are covered too.
  if (!_touchQuad) {
    _touchQuad = std::make_shared<lumen::display::Quad>(w, h, 0);
    _touchQuad->alpha(0);
    addChildAt(_touchQuad, 0);
  } else {
    _touchQuad->setSizeQuad(w, h);
  }
  _touchQuad->x(_containerSprite->x());
  _touchQuad->y(_containerSprite->y());
  if (_thumbImage) {
    lumen::display::DisplayObject* bar = track();
    // The thumb's range is measured from the track before viewportSetTo runs, because the updates
    // that follow position and size the thumb from these values.
    _thumbImageStartY = bar->y();
    _thumbImageScrollDistance = bar->height();
    _thumbOriginalHeight = _thumbImage->height();
  }
  viewportSetTo(_scrollSize->x(), _scrollSize->y(), w, h);
}

void UIScrollController::onResizeFinish(foundation::events::Event&) {
  updateScrollSize();
  dispatchEventWith(RESIZE_FINISH);
}

void UIScrollController::viewportSetTo(float inX, float inY, float inWidth, float inHeight) {
  _viewport.setTo(inX, inY, inWidth, inHeight);
  if (_touchQuad) _touchQuad->setSizeQuad(inWidth, inHeight);
  updateBounds();
  if (_containerSprite) {
    // The clip rect is set again on every viewport change, and removed if clipping has been turned
    // off since.
    if (_clipRect)
      _containerSprite->clipRect(_viewport);
    else if (_containerSprite->clipRect())
      _containerSprite->clipRect(std::nullopt);
  }
  // Only the first call puts the position at the origin. Later calls change the visible size and
  // keep the scroll position; if that now lies outside the range, advanceTime brings it back while
  // the controller is active.
  if (!_hasPosition) {
    _currentPosition.setTo(0, 0, inWidth, inHeight);
    _hasPosition = true;
  }
  _currentPosition.width = inWidth;
  _currentPosition.height = inHeight;
  updateThumbs();
}

void UIScrollController::updateContentSize(float inX, float inY, float inWidth, float inHeight) {
  _bounds.setTo(inX, inY, inWidth, inHeight);
  // The thumb takes the share of the track that the viewport takes of the content: a track of 200,
  // a viewport of 100 and content of 400 give 50. It does not go below the measured original
  // height.
  if (_adjustThumbSize && _thumbImage && inHeight != 0)
    _thumbImage->height(std::max(_thumbOriginalHeight, _thumbImageScrollDistance * _viewport.height / inHeight));
  updateBounds();
  updateThumbs();
  const bool wider = _horisontalScrollEnabled && _bounds.width > _viewport.width;
  const bool taller = _verticalScrollEnabled && _bounds.height > _viewport.height;
  // A spring alone is enough to activate. Whether content that fits can then be dragged is decided
  // in hasHorizontalScroll and hasVerticalScroll through _springWithoutScroll.
  if (wider || taller || hasSpringH() || hasSpringV())
    activate();
  else
    deactivate();
}

// The range is content less viewport: 1000 in 300 gives 700. Content that fits still gets a range
// of 1, so the fractions computed elsewhere do not divide by zero.
void UIScrollController::updateBounds() {
  _scrollBounds.setTo(0, 0, std::max(_bounds.width - _viewport.width, 1.0f),
                      std::max(_bounds.height - _viewport.height, 1.0f));
  updateScrollRatio();
}

void UIScrollController::updateScrollRatio() {
  // Content 1000 high in a viewport of 300 gives 300 / 700, about 0.43. A viewport of zero height
  // gives 0, at which onMoveThumb ignores the drag.
  if (_thumbImage) setScrollRatio(_viewport.height / (_bounds.height - _viewport.height));
}

void UIScrollController::setScrollRatio(float ratio) { _scrollRatio = ratio; }

// The rectangle is used as four numbers, not as an area: x is left, y top, width right and height
// bottom. Each is a fraction of the viewport by which the content may be pulled past that edge.
void UIScrollController::setSpringDirections(float left, float right, float top, float bottom) {
  _spring.setTo(left, top, right, bottom);
}

void UIScrollController::hasClipRect(bool value) {
  // The flag is kept so that viewportSetTo can move the clip along with later viewport changes.
  _clipRect = value;
  if (!_containerSprite) return;
  if (value)
    _containerSprite->clipRect(_viewport);
  else
    _containerSprite->clipRect(std::nullopt);
}

void UIScrollController::activate() {
  if (_isAcivated) return;
  _isAcivated = true;
  // The juggler is remembered because another one may be current by the time deactivate has to
  // remove this object.
  _juggler = lumen::animation::Juggler::current();
  if (_juggler) _juggler->add(this);
  listenWheel(true);
  addEventListener(lumen::events::TouchEvent::TOUCH, EventListener(this, &UIScrollController::containerTouchHandler));
  if (_thumbImage)
    _thumbImage->addEventListener(lumen::events::TouchEvent::TOUCH, EventListener(this, &UIScrollController::onThumbTouch));
  _listening = true;
  if (!_ignoreWheelToggleEnableEvents) {
    addEventListener(lumen::events::WheelEvent::SCROLL_ENABLE, EventListener(this, &UIScrollController::onWheelToggleEnabled));
    addEventListener(lumen::events::WheelEvent::SCROLL_DISABLE,
                     EventListener(this, &UIScrollController::onWheelToggleDisabled));
  }
  updateThumbs();
}

// Does nothing unless active, so updateContentSize and dispose may call it freely. It undoes what
// activate attached and also drops the stage listener of a drag in progress.
void UIScrollController::deactivate() {
  if (!_isAcivated) return;
  _isAcivated = false;
  if (_juggler) _juggler->remove(this);
  _juggler = nullptr;
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &UIScrollController::releaseMoved));
  listenWheel(false);
  if (_listening) {
    removeEventListener(lumen::events::TouchEvent::TOUCH, EventListener(this, &UIScrollController::containerTouchHandler));
    if (_thumbImage)
      _thumbImage->removeEventListener(lumen::events::TouchEvent::TOUCH,
                                       EventListener(this, &UIScrollController::onThumbTouch));
    removeEventListener(lumen::events::WheelEvent::SCROLL_ENABLE,
                        EventListener(this, &UIScrollController::onWheelToggleEnabled));
    removeEventListener(lumen::events::WheelEvent::SCROLL_DISABLE,
                        EventListener(this, &UIScrollController::onWheelToggleDisabled));
  }
  _listening = false;
  listenStage(false);
  // _isAcivated is already false here, so this hides the thumb.
  updateThumbs();
}

// The resize listener is separate from activation, so deactivate does not cover it. Left in place,
// the resizer would go on calling a disposed object.
void UIScrollController::dispose() {
  deactivate();
  if (_resizeListening)
    foundation::events::setListening(app::Repository::getInstance()->resizer(),
                                     app::GameResizer::GAME_RESIZE_FINISH_EVENT, false, this,
                                     &UIScrollController::onResizeFinish);
  _resizeListening = false;
  UIElement::dispose();
}

// A drag is followed on the stage so that it continues when the finger leaves this object. The
// stage is stored because stage() may no longer return it when the listener has to come off.
void UIScrollController::listenStage(bool on) {
  if (on) {
    if (_touchStage) return;
    _touchStage = stage();
    if (_touchStage)
      _touchStage->addEventListener(lumen::events::TouchEvent::TOUCH,
                                    EventListener(this, &UIScrollController::stageTouchHandler));
  } else if (_touchStage) {
    _touchStage->removeEventListener(lumen::events::TouchEvent::TOUCH,
                                     EventListener(this, &UIScrollController::stageTouchHandler));
    _touchStage = nullptr;
  }
}

// activate and the SCROLL_ENABLE event can both ask for the wheel; the flag keeps the listener
// from being added twice.
void UIScrollController::listenWheel(bool on) {
  if (on == _wheelListening) return;
  _wheelListening = on;
  if (on)
    addEventListener(lumen::events::WheelEvent::SCROLL, EventListener(this, &UIScrollController::onMouseWheel));
  else
    removeEventListener(lumen::events::WheelEvent::SCROLL, EventListener(this, &UIScrollController::onMouseWheel));
}

void UIScrollController::dispatchIfListened(const char* type) {
  if (hasEventListener(type)) dispatchEventWith(type);
}

void UIScrollController::centralize() { setScrollToPercents(0.5f, 0.5f, false); }

void UIScrollController::containerTouchHandler(lumen::events::Event* event) {
  // Touches on the thumb belong to onThumbTouch and must not start a content drag as well.
  if (_thumbImage && firstTouch(event, _thumbImage.get())) return;
  _isThumbTouch = false;
  lumen::events::Touch* touch = firstTouch(event, this);
  // Only the start of a touch is handled here; its moves and its end arrive through
  // stageTouchHandler.
  if (!touch || touch->phase() != TouchPhase::BEGAN) return;
  listenStage(true);
  // The last two touch times are kept so that onMapMouseEnded can work out the speed of the final
  // move.
  _prelastFingerTouchTime = _lastFingerTouchTime;
  _lastFingerTouchTime = touch->timestamp();
  onMouseDown(*touch);
}

void UIScrollController::stageTouchHandler(lumen::events::Event* event) {
  auto* touchEvent = dynamic_cast<lumen::events::TouchEvent*>(event);
  if (!touchEvent || touchEvent->touchList().empty()) return;
  // Only the first touch in the list drives the drag.
  lumen::events::Touch& touch = *touchEvent->touchList().front();
  if (touch.phase() == TouchPhase::MOVED) {
    _prelastFingerTouchTime = _lastFingerTouchTime;
    _lastFingerTouchTime = touch.timestamp();
    onMapMouseMove(touch);
  } else if (touch.phase() == TouchPhase::ENDED) {
    onMapMouseEnded(touch);
    listenStage(false);
  }
}

// A press stops a running swipe at once, and _mouseDown holds back all motion in advanceTime until
// release. Both points start equal, which is how onMapMouseEnded recognises a tap.
void UIScrollController::onMouseDown(lumen::events::Touch& touch) {
  _mouseDown = true;
  _swipeImpulseX = _swipeImpulseY = _currentSwipeImpulseX = _currentSwipeImpulseY = 0;
  if (_container) _mouseDownPoint = touch.getLocation(_container.get());
  _mouseCurrentPoint = _mouseDownPoint;
}

void UIScrollController::onMapMouseMove(lumen::events::Touch& touch) {
  if (!_container) return;
  _mouseCurrentPoint = touch.getLocation(_container.get());
  const float dx = _mouseDownPoint.x - _mouseCurrentPoint.x;
  const float dy = _mouseDownPoint.y - _mouseCurrentPoint.y;
  if (std::abs(dx) > MOVE_THRESHOLD || std::abs(dy) > MOVE_THRESHOLD) _moved = true;
  // The down point stays in content coordinates while the content follows
  // the finger: the raw position is the one at touch down plus the travel.
  float x = _currentPosition.x, y = _currentPosition.y;
  // A cubic ease-out: 0 at the edge, 1 when pulled a full viewport past it. Pulled 30 beyond a
  // viewport of 300, t is -0.9 and the result 0.271; with a spring of 0.2 the content moves about
  // 16 past the edge.
  auto eased = [](float over, float size) {
    const float t = std::abs(over) / size - 1;
    return t * t * t + 1;
  };
  if (hasHorizontalScroll()) {
    x += dx;
    if (hasSpringH() && _viewport.width > 0) {
      float over = std::min(x - _scrollBounds.x, 0.0f);
      if (over == 0) over = std::max(x - _scrollBounds.right(), 0.0f);
      if (over != 0) {
        const float f = eased(over, _viewport.width);
        if (over < 0) {
          x = _scrollBounds.left() - f * _viewport.width * _spring.x;
          enterSpring("left");
        } else {
          x = _scrollBounds.right() + f * _viewport.width * _spring.width;
          enterSpring("right");
        }
      } else {
        exitSpring();
      }
    }
  }
  if (hasVerticalScroll()) {
    y += dy;
    if (hasSpringV() && _viewport.height > 0) {
      float over = std::min(y - _scrollBounds.y, 0.0f);
      if (over == 0) over = std::max(y - _scrollBounds.bottom(), 0.0f);
      if (over != 0) {
        const float f = eased(over, _viewport.height);
        if (over < 0) {
          y = _scrollBounds.top() - f * _viewport.height * _spring.y;
          enterSpring("top");
        } else {
          y = _scrollBounds.bottom() + f * _viewport.height * _spring.height;
          enterSpring("bottom");
        }
      } else {
        exitSpring();
      }
    }
  }
  // Springs are allowed here, and the clamp inside caps the stretch at the spring's fraction of
  // the viewport, however far the finger goes.
  setPositionInternal(x, y, false, 0, true);
}

void UIScrollController::enterSpring(const std::string& direction) {
  // One ENTER_SPRING is sent until exitSpring runs, so reaching a second edge meanwhile is not
  // reported.
  if (_isInSpring) return;
  _isInSpring = true;
  dispatchEventWith(ENTER_SPRING, false, foundation::Value(direction));
}

void UIScrollController::exitSpring() {
  if (!_isInSpring) return;
  _isInSpring = false;
  dispatchEventWith(EXIT_SPRING);
}

void UIScrollController::onMapMouseEnded(lumen::events::Touch& touch) {
  _mouseDown = false;
  exitSpring();
  // A tap ends here, without an impulse or COMPLETE.
  if (std::isnan(_prelastFingerTouchTime) || _mouseDownPoint == _mouseCurrentPoint) return;
  if (inBounds()) {
    // Once the content has caught up with the finger, the difference between the points is the
    // last move alone. 12 units in 0.04 seconds give 300 units per second. The floor of 0.01 keeps
    // touches with nearly equal times from giving a huge or infinite speed.
    const float dt = std::max(0.01f, static_cast<float>(touch.timestamp() - _prelastFingerTouchTime));
    if (hasHorizontalScroll()) _swipeImpulseX = _currentSwipeImpulseX = (_mouseDownPoint.x - _mouseCurrentPoint.x) / dt;
    if (hasVerticalScroll()) _swipeImpulseY = _currentSwipeImpulseY = (_mouseDownPoint.y - _mouseCurrentPoint.y) / dt;
    _swipeSlowDown = ApplicationConfig::getInstance()->isCanvas() ? 2.0f : 1.0f;
  }
  dispatchIfListened(COMPLETE);
  // Handlers of this very touch still read moved() as true.
  game::Delayed::call0(0, game::Delayed::Callback0(this, &UIScrollController::releaseMoved));
}

void UIScrollController::releaseMoved() { _moved = false; }

// Used before programmed jumps; otherwise a leftover swipe would carry the content on from the new
// place.
void UIScrollController::resetImpulse() {
  _swipeImpulseX = _swipeImpulseY = _currentSwipeImpulseX = _currentSwipeImpulseY = 0;
  _swipeSlowDown = 0;
}

bool UIScrollController::hasSpringH() const { return _spring.x > 0 || _spring.width > 0; }

bool UIScrollController::hasSpringV() const { return _spring.y > 0 || _spring.height > 0; }

// The 0.1 margin ignores tiny size differences: content of 300.05 in a viewport of 300 does not
// scroll. With _springWithoutScroll, content that fits can still be pulled against its spring.
bool UIScrollController::hasVerticalScroll() const {
  if (!_verticalScrollEnabled) return false;
  return _bounds.height - _viewport.height > 0.1f || (_springWithoutScroll && hasSpringV());
}

bool UIScrollController::hasHorizontalScroll() const {
  if (!_horisontalScrollEnabled) return false;
  return _bounds.width - _viewport.width > 0.1f || (_springWithoutScroll && hasSpringH());
}

// The edges count as inside, so a swipe or animation that has reached one is still handled by its
// own branch of advanceTime.
bool UIScrollController::inBounds() const {
  const float x = _currentPosition.x, y = _currentPosition.y;
  return x >= _scrollBounds.left() && x <= _scrollBounds.right() && y >= _scrollBounds.top() &&
         y <= _scrollBounds.bottom();
}

void UIScrollController::onMouseWheel(lumen::events::Event* event) {
  auto* wheel = dynamic_cast<lumen::events::WheelEvent*>(event);
  if (!wheel) return;
  // Only the sign of the wheel's delta matters: negative moves forward through the content by four
  // wheel steps. The horizontal axis gets the wheel only when the vertical one cannot scroll.
  const float step = wheel->delta < 0 ? 4 * _wheelStep : -4 * _wheelStep;
  if (hasVerticalScroll())
    deltaScroll(0, step);
  else if (hasHorizontalScroll())
    deltaScroll(step, 0);
}

void UIScrollController::onWheelToggleEnabled(lumen::events::Event*) { listenWheel(true); }

void UIScrollController::onWheelToggleDisabled(lumen::events::Event*) { listenWheel(false); }

void UIScrollController::deltaScroll(float deltaX, float deltaY) {
  float x = _currentPosition.x, y = _currentPosition.y;
  if (hasHorizontalScroll()) x += deltaX;
  if (hasVerticalScroll()) y += deltaY;
  // With springs allowed, a wheel step may go past an edge, and advanceTime then brings the
  // content back.
  setPositionInternal(x, y, false, 0, true);
}

// The given content point is placed in the middle of the viewport: x 500 with a viewport 300 wide
// puts the left edge at 350, subject to the usual clamp.
void UIScrollController::setScrollTo(float newX, float newY, bool animate, std::optional<float> animateDuration) {
  resetImpulse();
  setPosition(newX - _viewport.width / 2, newY - _viewport.height / 2, animate,
              animateDuration.value_or(DEFAULT_ANIMATE_DURATION));
}

// The fractions run from 0 to 1 over the scroll range, not the content size: 0.5 of a range of 700
// is 350.
void UIScrollController::setScrollToPercents(float xPercent, float yPercent, bool animate) {
  resetImpulse();
  setPosition(_scrollBounds.width * xPercent, _scrollBounds.height * yPercent, animate, DEFAULT_ANIMATE_DURATION);
}

void UIScrollController::setPosition(float newX, float newY, bool animate, std::optional<float> animateDuration) {
  setPositionInternal(newX, newY, animate, animateDuration.value_or(DEFAULT_ANIMATE_DURATION), false);
}

void UIScrollController::setPositionInternal(float newX, float newY, bool animate, float animateDuration,
                                             bool withSpring) {
  float left = 0, right = 0, top = 0, bottom = 0;
  if (withSpring) {
    if (hasHorizontalScroll()) {
      left = _viewport.width * _spring.x;
      right = _viewport.width * _spring.width;
    }
    if (hasVerticalScroll()) {
      top = _viewport.height * _spring.y;
      bottom = _viewport.height * _spring.height;
    }
  }
  // With a range of 700, a viewport of 300 and a right spring of 0.2, a request for 800 becomes
  // 760; without springs it becomes 700.
  const float x = std::max(std::min(newX, _scrollBounds.width + right), _scrollBounds.x - left);
  const float y = std::max(std::min(newY, _scrollBounds.height + bottom), _scrollBounds.y - top);
  _currentPosition.x = x;
  _currentPosition.y = y;
  // _currentPosition already holds the target here although the content has not moved. advanceTime
  // replaces it with the positions in between, frame by frame.
  if (animate) {
    _animateX = x;
    _animateY = y;
    const float contentX = _container ? _container->x() : 0, contentY = _container ? _container->y() : 0;
    // The distance from where the content is now to the target: content at -100 and a target of
    // 250, with bounds at 0, leave 150. One copy keeps the whole distance, the Delta one counts
    // down.
    _currentAnimateX = _currentAnimateDeltaX = x + contentX + _bounds.x;
    _currentAnimateY = _currentAnimateDeltaY = y + contentY + _bounds.y;
    _animateDuration = animateDuration;
    _currentSwipeImpulseX = _currentSwipeImpulseY = 0;
    // Two zero distances mean "no animation" to advanceTime, so completion has to be reported
    // here.
    if (_currentAnimateX == 0 && _currentAnimateY == 0) animationComplete();
    return;
  }
  // This path leaves the animation distances alone, because advanceTime comes through it on each
  // frame of an animation.
  if (_container) {
    _container->x(-x - _bounds.x);
    _container->y(-y - _bounds.y);
  }
  updateThumbPosition();
  // Widens the vertical stretch seen so far, which getViewedPercent reports.
  _viewedMinPosition = std::min(_viewedMinPosition, y);
  _viewedMaxPosition = std::max(_viewedMaxPosition, y);
  setPositionInternalComplete();
}

void UIScrollController::setPositionInternalComplete() { dispatchIfListened(CHANGE); }

void UIScrollController::animationComplete() { dispatchIfListened(COMPLETE); }

void UIScrollController::advanceTime(float time) {
  if (_mouseDown || !_isAcivated) return;
  const bool within = inBounds();
  if (within && (_currentSwipeImpulseX != 0 || _currentSwipeImpulseY != 0)) {
    // No spring here: a swipe stops at the edge and its impulse runs out there.
    setPositionInternal(_currentPosition.x + _currentSwipeImpulseX * time,
                        _currentPosition.y + _currentSwipeImpulseY * time, false, 0, false);
    // Speed falls evenly, by a share of the release speed. A release at 300 with a slow-down of 1
    // loses 300 per second and ends after one second; with 2 it ends after half a second.
    auto slow = [&](float release, float& current) {
      const float decrement = release * _swipeSlowDown * time;
      // Stopping at zero keeps the last decrement from reversing the swipe.
      if (std::abs(decrement) >= std::abs(current)) {
        current = 0;
        return true;
      }
      current -= decrement;
      return false;
    };
    if (slow(_swipeImpulseX, _currentSwipeImpulseX)) _swipeImpulseX = 0;
    if (slow(_swipeImpulseY, _currentSwipeImpulseY)) _swipeImpulseY = 0;
    return;
  }
  if (within && (_currentAnimateX != 0 || _currentAnimateY != 0)) {
    // Linear motion: a whole distance of 150 over 0.5 seconds loses 30 in a frame of 0.1. The
    // clamp by direction keeps the remainder from crossing zero, and a duration of zero finishes
    // at once.
    auto step = [&](float whole, float& toGo) {
      if (_animateDuration > 0)
        toGo -= whole * time / _animateDuration;
      else
        toGo = 0;
      toGo = whole > 0 ? std::max(toGo, 0.0f) : std::min(toGo, 0.0f);
    };
    step(_currentAnimateX, _currentAnimateDeltaX);
    step(_currentAnimateY, _currentAnimateDeltaY);
    setPositionInternal(_animateX - _currentAnimateDeltaX, _animateY - _currentAnimateDeltaY, false, 0, false);
    if (_currentAnimateDeltaX == 0 && _currentAnimateDeltaY == 0) {
      // Cleared before COMPLETE is sent, so that a listener can start a new animation without
      // having it wiped out.
      _currentAnimateX = _currentAnimateY = 0;
      animationComplete();
    }
    return;
  }
  if (within) return;
  // The step shrinks as the edge gets nearer, so a minimum step keeps the return from dragging on.
  // When less than that minimum remains, the exact remainder is used and the content does not jump
  // over the edge.
  auto back = [time](float position, float low, float high) {
    if (position < low) {
      float s = (low - position) * time * SPRING_BACK_RATE;
      if (s < SPRING_MIN_STEP) s = low - position <= SPRING_MIN_STEP ? low - position : SPRING_MIN_STEP;
      return s;
    }
    if (position > high) {
      float s = (high - position) * time * SPRING_BACK_RATE;
      if (s > -SPRING_MIN_STEP) s = position - high <= SPRING_MIN_STEP ? high - position : -SPRING_MIN_STEP;
      return s;
    }
    return 0.0f;
  };
  const float sx = back(_currentPosition.x, _scrollBounds.left(), _scrollBounds.right());
  const float sy = back(_currentPosition.y, _scrollBounds.top(), _scrollBounds.bottom());
  // Springs must be allowed while returning; otherwise the clamp would snap the content to the
  // edge in one frame.
  setPositionInternal(_currentPosition.x + sx, _currentPosition.y + sy, false, 0, true);
}

void UIScrollController::onThumbTouch(lumen::events::Event* event) {
  lumen::events::Touch* touch = _thumbImage ? firstTouch(event, _thumbImage.get()) : nullptr;
  if (!touch) return;
  // Set only while this handler runs. onMoveThumb scrolls through setPosition, and without the
  // flag updateThumbPosition would place the thumb again in the middle of its own drag.
  _isThumbTouch = true;
  const std::string& phase = touch->phase();
  if (phase == TouchPhase::BEGAN || phase == TouchPhase::MOVED) {
    _prelastFingerTouchTime = _lastFingerTouchTime;
    _lastFingerTouchTime = touch->timestamp();
  }
  if (phase == TouchPhase::BEGAN)
    onMouseDownThumb(*touch);
  else if (phase == TouchPhase::MOVED)
    onMoveThumb(*touch);
  _isThumbTouch = false;
}

void UIScrollController::onMouseDownThumb(lumen::events::Touch& touch) {
  // In the thumb's own coordinates, this is where it was gripped. Taking it from the touch's place
  // in the parent gives the thumb's new top.
  _mouseDownPoint = touch.getLocation(_thumbImage.get());
}

void UIScrollController::onMoveThumb(lumen::events::Touch& touch) {
  if (_scrollRatio == 0 || !_thumbImage || !_thumbImage->parent()) return;
  _mouseCurrentPoint = touch.getLocation(_thumbImage->parent());
  if (std::abs(_mouseCurrentPoint.x - _mouseDownPoint.x) > MOVE_THRESHOLD ||
      std::abs(_mouseCurrentPoint.y - _mouseDownPoint.y) > MOVE_THRESHOLD)
    _moved = true;
  lumen::display::DisplayObject* bar = track();
  // With a track at 20, 200 high, and a thumb of 50, the thumb moves between 20 and 170. At 95 it
  // is halfway along its travel of 150, so a scroll range of 700 gives position 350.
  const float top = _thumbImageStartY, bottom = _thumbImageStartY + bar->height() - _thumbImage->height();
  const float thumbY = std::max(top, std::min(_mouseCurrentPoint.y - _mouseDownPoint.y, bottom));
  _thumbImage->y(thumbY);
  const float travel = bar->height() - _thumbImage->height();
  // A thumb as tall as its track has no travel, and the division below needs one.
  if (travel <= 0) return;
  setPosition(0, _scrollBounds.height * (thumbY - top) / travel, false);
}

// The reverse of onMoveThumb: position 350 of 700 puts a thumb of 50 on that same track at 95. The
// clamp keeps the thumb on its track while the content is pulled past an edge.
void UIScrollController::updateThumbPosition() {
  if (!_thumbImage || _isThumbTouch) return;
  float fraction = 0;
  if (_scrollBounds.height > 0) {
    fraction = _currentPosition.y / _scrollBounds.height;
    if (std::isnan(fraction)) return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
  }
  _thumbImage->y(_thumbImageStartY + fraction * (_thumbImageScrollDistance - _thumbImage->height()));
}

void UIScrollController::updateThumbs() {
  if (_thumbImage) _thumbImage->visible(_isAcivated && (hasVerticalScroll() || hasHorizontalScroll()));
}

void UIScrollController::resetViewedInfo() { _viewedMinPosition = _viewedMaxPosition = _currentPosition.y; }

int UIScrollController::getViewedPercent() const {
  // The stretch seen runs from the lowest position to the highest plus one viewport: from 0 to 350
  // with a viewport of 300 is 650, or 65 percent of content 1000 high. The cast drops the
  // fraction.
  return static_cast<int>((_viewport.height + _viewedMaxPosition - _viewedMinPosition) * 100 / _bounds.height);
}

// Returns a member that the next call overwrites, so copy the values to keep them. An axis that
// cannot scroll reports 0.
const foundation::geom::Point& UIScrollController::percentPosition() {
  _currentPositionPercents.x = hasHorizontalScroll() ? _currentPosition.x / _scrollBounds.width : 0;
  _currentPositionPercents.y = hasVerticalScroll() ? _currentPosition.y / _scrollBounds.height : 0;
  return _currentPositionPercents;
}

float UIScrollController::percentPositionX() { return percentPosition().x; }

float UIScrollController::percentPositionY() { return percentPosition().y; }

void UIScrollController::percentPositionX(float value) {
  // setPosition takes both axes, so the other one's present fraction is read first and handed back
  // unchanged.
  const float yFraction = percentPosition().y;
  setPosition(_scrollBounds.width * value, yFraction * _scrollBounds.height, false);
}

void UIScrollController::percentPositionY(float value) {
  const float xFraction = percentPosition().x;
  setPosition(xFraction * _scrollBounds.width, _scrollBounds.height * value, false);
}

}  // namespace vantrel::ui::components::scroll
