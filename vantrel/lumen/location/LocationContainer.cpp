/*
 * Shows one location view inside a scroll controller, scaled so that it covers the stage.
 * setLocation swaps the view and ends in resize, which works out the scale, the viewport, the
 * scrollable area and the spring margins from the stage and location sizes. A scroll change
 * afterwards only recomputes which labels are visible. Events from the repository's dispatcher
 * switch scrolling off and on. The listeners carry a raw this, so dispose has to remove them
 * before the object goes.
 */
#include "vantrel/lumen/location/LocationContainer.h"

#include <algorithm>
#include <cmath>

#include "display/tween/PropertyTable.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/lumen/location/Location.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/lumen/location/LocationUI.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"

namespace vantrel::lumen::location {

using ui::components::scroll::UIScrollController;

LocationContainer::LocationContainer() {
  name("LocationContainer");
  _repository = domain::M3Repository::getInstance();
  _scrollController = std::make_shared<UIScrollController>();
  addChild(_scrollController);
  _scrollController->hasClipRect(false);
  _scrollController->manualInit();
  _scrollController->addEventListener(UIScrollController::CHANGE,
                                      ::lumen::events::EventListener(this, &LocationContainer::onScrollCallBack));
  // Both the repository and its dispatcher may be null. _listening records that the two listeners
  // were really added, so dispose does not try to remove what was never there.
  if (auto* ed = _repository ? _repository->eventDispatcher() : nullptr) {
    ed->addEventListener(FREEZE_SCROLL_CONTROLLERS,
                         foundation::events::EventListener(this, &LocationContainer::freezeScrollControllersHandler));
    ed->addEventListener(UNFREEZE_SCROLL_CONTROLLERS,
                         foundation::events::EventListener(this, &LocationContainer::unFreezeScrollControllersHandler));
    _listening = true;
  }
}

// A virtual call in a destructor runs this class's dispose, not a subclass's override, so a
// subclass with its own cleanup must be disposed before it is destroyed.
LocationContainer::~LocationContainer() {
  if (!disposed()) dispose();
}

void LocationContainer::dispose() {
  if (_listening) {
    _listening = false;
    // The repository may have gone before the map's last frame.
    if (auto* repository = domain::M3Repository::getInstance())
      if (auto* ed = repository->eventDispatcher()) {
        // The listener is built again from the same object and method as in the constructor,
        // because that pair identifies the one to remove.
        ed->removeEventListener(FREEZE_SCROLL_CONTROLLERS,
                                foundation::events::EventListener(this, &LocationContainer::freezeScrollControllersHandler));
        ed->removeEventListener(
            UNFREEZE_SCROLL_CONTROLLERS,
            foundation::events::EventListener(this, &LocationContainer::unFreezeScrollControllersHandler));
      }
  }
  if (_scrollController)
    _scrollController->removeEventListener(UIScrollController::CHANGE,
                                           ::lumen::events::EventListener(this, &LocationContainer::onScrollCallBack));
  _location.reset();
  Sprite::dispose();
}

::lumen::display::Sprite* LocationContainer::scrollContainer() const { return _scrollController->container(); }

// Passing null just empties the map. _location is set before resize, which stops early without
// one.
void LocationContainer::setLocation(const std::shared_ptr<LocationUI>& location) {
  if (_location) clear();
  if (!location) return;
  scrollContainer()->addChildAt(location, 0);
  _location = location;
  _location->setScrollController(_scrollController.get());
  resize();
}

void LocationContainer::clear() {
  scrollContainer()->removeChildren(0, -1, true);
  _location.reset();
}

void LocationContainer::setScrollTo(float x, float y, bool animate, float duration) {
  _scrollController->setScrollTo(x, y, animate, duration);
}

void LocationContainer::resize() {
  // The zoom is chosen even with no location, and a missing repository counts as landscape.
  _zoom = _repository && _repository->isPortrait() ? zoomPortrait() : zoomLandscape();
  if (!_location) return;
  const float W = _repository ? static_cast<float>(_repository->stageWidth()) : 0.f;
  const float H = _repository ? static_cast<float>(_repository->stageHeight()) : 0.f;
  const float w = _location->getWidth(), h = _location->getHeight();
  const float sw = springW(), sh = springH();
  // Take a 2000 by 1000 location with 0.1 for both springs, an 800 by 600 stage and zoom 1. Then s
  // is 100, c is 800 and usableWidth is 1600, so f is the larger of 0.5 and 0.75. The viewport
  // becomes about 1067 by 800, which fills the usable height exactly, and spring is 100 / 800 =
  // 0.125.
  const float s = h * sh;
  const float c = h - 2 * s;
  const float usableWidth = w - 2 * w * sw;
  // A location without size or a stage without size cannot be fitted.
  if (W <= 0 || H <= 0 || usableWidth <= 0 || c <= 0) return;
  // The larger ratio makes the location cover the stage on both axes; the smaller one would leave
  // a bare strip on one of them.
  const float f = std::max(W / usableWidth, H / c);
  const float k = f * _zoom;
  scaleX(k);
  scaleY(k);
  const float spring = s / (H / k);
  _scrollController->setSpringDirections(0, 0, spring, spring);
  // The container itself is scaled by k, so stage sizes are divided by k to get the controller's
  // units.
  _scrollController->viewportSetTo(0, 0, W / k, H / k);
  _scrollController->updateContentSize(0, s, w, c);
  _scrollController->percentPositionX(0.5f);
  updateLocationPortriatsVisibility();
}

void LocationContainer::zoom(float value) {
  // Read before resize, which moves the horizontal position back to 0.5; the last line then
  // restores both. A zoom tween goes through this setter, so each of its steps pays for a full
  // resize.
  const foundation::geom::Point percents = _scrollController->percentPosition();
  _zoom = value;
  scrollContainer()->scaleX(value);
  scrollContainer()->scaleY(value);
  resize();
  _scrollController->setScrollToPercents(percents.x, percents.y, false);
}

foundation::geom::Rectangle LocationContainer::getLocationBounds() {
  if (!_location) {
    Cc::warn("LocationContainer.getLocationBounds() :: _location:LocationUI is NULL, but requested...");
    // A size of 1 by 1 lets a caller divide by the width or height even when there is no location.
    return {0, 0, 1, 1};
  }
  return _location->getBackBounds(parent());
}

// Freezes are not counted here: a single unfreeze activates the controller, however many freezes
// came before it.
void LocationContainer::freezeScrollControllersHandler(foundation::events::Event&) { _scrollController->deactivate(); }

void LocationContainer::unFreezeScrollControllersHandler(foundation::events::Event&) { _scrollController->activate(); }

void LocationContainer::onScrollCallBack(::lumen::events::Event*) { updateLocationPortriatsVisibility(); }

void LocationContainer::updateLocationPortriatsVisibility() {
  if (!_location || !_location->location()) return;
  foundation::geom::Rectangle view = _scrollController->currentPosition();
  const foundation::geom::Rectangle& content = _scrollController->getContentBounds();
  // The scroll position is relative to the content's origin, which resize places at y = s, while
  // the label bounds are not. With s at 100, a position of 250 is tested as 350. view is a copy,
  // so the shift does not move the controller.
  if (content.x != 0 || content.y != 0) {
    view.x += content.x;
    view.y += content.y;
  }
  for (const auto& label : _location->location()->levelPoints()) label->visible(view.intersects(label->locationBounds));
}

// The map tweens its zoom.
TWEEN_PROPERTIES(LocationContainer)
    .prop("zoom", [](LocationContainer& c) { return c.zoom(); }, [](LocationContainer& c, float v) { c.zoom(v); });

}  // namespace vantrel::lumen::location
