/*
 * Declares the frame that pairs one location's UI with the controller that scrolls it. Both are
 * held through shared_ptr members, while getLocation and scrollController hand out raw pointers
 * that carry no ownership. The stored zoom factor starts at 1. The portrait, landscape and spring
 * getters are constants that a subclass can override to change the limits it reports.
 */
#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <memory>

#include "display/display/Sprite.h"
#include "foundation/geom/Rectangle.h"

namespace foundation::events {
class Event;
}
namespace lumen::events {
class Event;
}
namespace vantrel::domain {
class M3Repository;
}
namespace vantrel::ui::components::scroll {
class UIScrollController;
}

namespace vantrel::lumen::location {

class LocationUI;

// The scrolling, zooming frame of the map: fits the location to cover the
// stage, scrolls it vertically, centres it horizontally and hides the level
// labels out of view.
class LocationContainer : public ::lumen::display::Sprite {
 public:
  static constexpr const char* FREEZE_SCROLL_CONTROLLERS = "freezeScrollControllers";
  static constexpr const char* UNFREEZE_SCROLL_CONTROLLERS = "unfreezeScrollControllers";

  LocationContainer();
  ~LocationContainer() override;

  void dispose() override;
  virtual float zoom() const { return _zoom; }
  virtual void zoom(float value);
  virtual foundation::geom::Rectangle getLocationBounds();
  virtual void resize();
  virtual void clear();
  virtual void setLocation(const std::shared_ptr<LocationUI>& location);
  virtual ::lumen::display::Sprite* scrollContainer() const;
  // Null as long as no controller has been stored. The pointer keeps nothing alive, so a caller
  // that keeps it depends on this container still holding its share.
  virtual ui::components::scroll::UIScrollController* scrollController() const { return _scrollController.get(); }
  virtual LocationUI* getLocation() const { return _location.get(); }
  // The default duration is taken from the static type at the call, so an override that declares
  // another default is not given it when called through this class.
  virtual void setScrollTo(float x, float y, bool animate, float duration = 0.8f);
  virtual void freezeScrollControllersHandler(foundation::events::Event& event);
  virtual void unFreezeScrollControllersHandler(foundation::events::Event& event);
  virtual void onScrollCallBack(::lumen::events::Event* event);
  virtual void updateLocationPortriatsVisibility();
  virtual float zoomPortrait() const { return 1; }
  virtual float zoomLandscape() const { return 1; }
  virtual float springW() const { return 0; }
  virtual float springH() const { return 0; }

 protected:
  std::shared_ptr<LocationUI> _location;
  std::shared_ptr<ui::components::scroll::UIScrollController> _scrollController;
  float _zoom = 1;
  // A plain pointer that starts null and takes no part in the repository's lifetime.
  domain::M3Repository* _repository = nullptr;
  bool _listening = false;
};

}  // namespace vantrel::lumen::location
