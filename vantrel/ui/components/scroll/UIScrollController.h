/*
 * Declares the state and the overridable steps of a scrolling view that is advanced over time
 * through IAnimatable. Finger, thumb, wheel and programmatic input each have their own virtual
 * entry points, but they work on shared members: one position, one set of rectangles and one
 * spring. The accessors hand out those rectangles by reference, so a caller sees later updates
 * through them. Swipe and animation progress are kept in separate per-axis values, with the
 * impulse accessors reading the first and animating() the second.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "display/animation/IAnimatable.h"
#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"
#include "vantrel/ui/components/scroll/UIScrollThumb.h"
#include "vantrel/ui/constructor/elements/UIElement.h"

namespace lumen::animation {
class Juggler;
}
namespace lumen::display {
class Quad;
class Stage;
}  // namespace lumen::display
namespace lumen::events {
class Touch;
class WheelEvent;
}  // namespace lumen::events

namespace vantrel::ui::components::scroll {

// A clipped window onto a content sprite: dragged by a finger or by the
// thumb, gliding on after a flick, pulled past its edges against a spring,
// scrolled by the wheel or by code (at once or in a linear animation).
// Dispatches on itself "change", "complete", "resize_finish",
// "enter_spring" (with the edge) and "exit_spring".
class UIScrollController : public constructor::elements::UIElement, public lumen::animation::IAnimatable {
 public:
  INJECT_DECLARE();
  // The event types are C strings, so compare them by content; == on two const char* values
  // compares addresses.
  static constexpr const char* CHANGE = "change";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* RESIZE_FINISH = "resize_finish";
  static constexpr const char* ENTER_SPRING = "enter_spring";
  static constexpr const char* EXIT_SPRING = "exit_spring";
  static constexpr float DEFAULT_ANIMATE_DURATION = 0.8f;
  static constexpr float MOVE_THRESHOLD = 5;
  static constexpr float SPRING_BACK_RATE = 5;
  static constexpr float SPRING_MIN_STEP = 0.1f;

  UIScrollController();
  ~UIScrollController() override;

  void advanceTime(float time) override;
  void onUIInitialized() override;
  void dispose() override;

  virtual void onResizeFinish(foundation::events::Event& event);
  virtual void enterSpring(const std::string& direction);
  virtual void exitSpring();
  virtual void updateScrollSize();
  virtual void manualInit();
  virtual void activate();
  virtual void deactivate();
  virtual void centralize();
  virtual void containerTouchHandler(lumen::events::Event* event);
  virtual void stageTouchHandler(lumen::events::Event* event);
  virtual void onThumbTouch(lumen::events::Event* event);
  virtual void onMouseDownThumb(lumen::events::Touch& touch);
  virtual void onMoveThumb(lumen::events::Touch& touch);
  virtual void onMouseDown(lumen::events::Touch& touch);
  virtual void onMapMouseMove(lumen::events::Touch& touch);
  virtual bool hasSpringH() const;
  virtual bool hasSpringV() const;
  virtual bool moved() const { return _moved; }
  virtual bool inBounds() const;
  virtual void onMapMouseEnded(lumen::events::Touch& touch);
  virtual void releaseMoved();
  virtual void resetImpulse();
  virtual void onMouseWheel(lumen::events::Event* event);
  virtual void onWheelToggleEnabled(lumen::events::Event* event);
  virtual void onWheelToggleDisabled(lumen::events::Event* event);
  virtual void deltaScroll(float deltaX, float deltaY);
  // An omitted duration arrives as nullopt, which stays distinct from an explicit 0.
  // setPositionInternal takes a plain float, so the choice has to be settled before that call.
  virtual void setScrollTo(float newX, float newY, bool animate, std::optional<float> animateDuration = std::nullopt);
  virtual void setScrollToPercents(float xPercent, float yPercent, bool animate);
  virtual void setPosition(float newX, float newY, bool animate, std::optional<float> animateDuration = std::nullopt);
  virtual void setPositionInternal(float newX, float newY, bool animate, float animateDuration, bool withSpring);
  virtual void setPositionInternalComplete();
  virtual void animationComplete();
  virtual void setScrollRatio(float ratio);
  virtual void viewportSetTo(float inX, float inY, float inWidth, float inHeight);
  virtual void updateContentSize(float inX, float inY, float inWidth, float inHeight);
  virtual void resetViewedInfo();
  virtual int getViewedPercent() const;
  // Only clears a flag: the current position is left as it is. The class has no public call that
  // turns an axis back on.
  virtual void disableVerticalScroll() { _verticalScrollEnabled = false; }
  virtual void disableHorisontalScroll() { _horisontalScrollEnabled = false; }
  virtual void updateBounds();
  virtual void updateThumbs();
  virtual void updateScrollRatio();
  virtual void updateThumbPosition();
  virtual float getBoundsWidth() const { return _bounds.width; }
  virtual float getBoundsHeight() const { return _bounds.height; }
  // A live reference to the member, not a snapshot. Copy the rectangle to compare content bounds
  // before and after an update; the same holds for currentPosition, viewPort and scrollBounds.
  virtual const foundation::geom::Rectangle& getContentBounds() const { return _bounds; }
  virtual float getViewportHeight() const { return _viewport.height; }
  virtual bool isActivated() const { return _isAcivated; }
  virtual bool hasVerticalScroll() const;
  virtual bool hasHorizontalScroll() const;
  virtual const foundation::geom::Rectangle& currentPosition() const { return _currentPosition; }
  // Not const, unlike currentPosition, so it cannot be called through a const controller.
  virtual const foundation::geom::Point& percentPosition();
  // Getter and setter share one name. A subclass that overrides only one of the overloads hides
  // the other from calls made through the subclass type, unless it adds a using declaration.
  virtual float percentPositionX();
  virtual void percentPositionX(float value);
  virtual float percentPositionY();
  virtual void percentPositionY(float value);
  virtual bool ignoreWheelToggleEnableEvents() const { return _ignoreWheelToggleEnableEvents; }
  virtual void ignoreWheelToggleEnableEvents(bool value) { _ignoreWheelToggleEnableEvents = value; }
  // The argument order differs from the field order of the rectangle that holds the spring. By the
  // layout noted at _spring, (10, 20, 30, 40) means x = 10, width = 20, y = 30 and height = 40.
  virtual void setSpringDirections(float left, float right, float top, float bottom);
  // Goes through the virtual four-sided setter, so overriding that one covers the uniform case
  // too.
  virtual void setSpring(float value) { setSpringDirections(value, value, value, value); }
  virtual const foundation::geom::Rectangle& viewPort() const { return _viewport; }
  // Borrowed pointer: the controller's shared_ptr keeps the sprite alive. Null while no container
  // is set.
  virtual lumen::display::Sprite* container() const { return _container.get(); }
  // Stored as given, with no clamping, so zero and negative steps are kept too.
  virtual void setWheelStep(float value) { _wheelStep = value; }
  virtual bool hasClipRect() const { return _clipRect; }
  virtual void hasClipRect(bool value);
  virtual bool adjustThumbSize() const { return _adjustThumbSize; }
  // Stores the flag without recomputing the thumb here; springWithoutScroll likewise changes
  // nothing but its flag.
  virtual void adjustThumbSize(bool value) { _adjustThumbSize = value; }
  virtual bool springWithoutScroll() const { return _springWithoutScroll; }
  virtual void springWithoutScroll(bool value) { _springWithoutScroll = value; }

  const foundation::geom::Rectangle& scrollBounds() const { return _scrollBounds; }
  bool isInSpring() const { return _isInSpring; }
  float currentImpulseX() const { return _currentSwipeImpulseX; }
  float currentImpulseY() const { return _currentSwipeImpulseY; }
  // Derived from the two per-axis values instead of a flag of its own: -3 and 0 give true, 0 and 0
  // give false. Code that ends an animation must therefore bring both to zero.
  bool animating() const { return _currentAnimateX != 0 || _currentAnimateY != 0; }

  // Template-bound ("IG") children.
  std::shared_ptr<lumen::display::Sprite> _containerSprite;
  std::shared_ptr<lumen::display::Sprite> _container;
  std::shared_ptr<UIScrollThumb> _thumbImage;
  std::shared_ptr<lumen::display::DisplayObject> _thumbSize;
  std::shared_ptr<lumen::display::DisplayObject> _scrollSize;

 protected:
  void listenStage(bool on);
  void listenWheel(bool on);
  void dispatchIfListened(const char* type);
  // _thumbSize wins when both children are bound, and _scrollSize is the fallback. With neither
  // bound the result is null, so callers have to check it.
  lumen::display::DisplayObject* track() const { return _thumbSize ? _thumbSize.get() : _scrollSize.get(); }

  std::shared_ptr<lumen::display::Quad> _touchQuad;
  // The three rectangles start as 1 by 1 instead of empty, so widths and heights are nonzero
  // before any real size is set.
  foundation::geom::Rectangle _viewport{0, 0, 1, 1};
  foundation::geom::Rectangle _bounds{0, 0, 1, 1};
  foundation::geom::Rectangle _scrollBounds{0, 0, 1, 1};
  foundation::geom::Rectangle _currentPosition;
  bool _hasPosition = false;
  foundation::geom::Point _currentPositionPercents;
  // Left in x, right in width, top in y, bottom in height.
  foundation::geom::Rectangle _spring;
  bool _springWithoutScroll = false;
  bool _horisontalScrollEnabled = true;
  bool _verticalScrollEnabled = true;
  bool _isAcivated = false;
  bool _clipRect = false;
  bool _ignoreWheelToggleEnableEvents = false;
  bool _adjustThumbSize = false;
  bool _mouseDown = false;
  bool _moved = false;
  bool _isThumbTouch = false;
  bool _isInSpring = false;
  foundation::geom::Point _mouseDownPoint;
  foundation::geom::Point _mouseCurrentPoint;
  double _lastFingerTouchTime;
  double _prelastFingerTouchTime;
  float _swipeImpulseX = 0, _swipeImpulseY = 0;
  // This pair is what currentImpulseX and currentImpulseY report; the _swipeImpulse pair has no
  // public accessor.
  float _currentSwipeImpulseX = 0, _currentSwipeImpulseY = 0;
  float _swipeSlowDown = 0;
  float _animateDuration = 0, _animateX = 0, _animateY = 0;
  // animating() reads exactly these two, so a leftover nonzero value on either axis keeps the view
  // reported as animating.
  float _currentAnimateX = 0, _currentAnimateY = 0;
  float _currentAnimateDeltaX = 0, _currentAnimateDeltaY = 0;
  float _thumbImageStartY = 0, _thumbImageScrollDistance = 0, _thumbOriginalHeight = 0;
  float _scrollRatio = 1;
  float _wheelStep = 5;
  float _viewedMinPosition = 0, _viewedMaxPosition = 0;

 private:
  // Not owners: the juggler and the stage outlive the views on them.
  lumen::animation::Juggler* _juggler = nullptr;
  // Null until assigned, so a controller that has just been built has no stage to work with.
  lumen::display::Stage* _touchStage = nullptr;
  bool _listening = false;
  bool _wheelListening = false;
  bool _resizeListening = false;
};

}  // namespace vantrel::ui::components::scroll
