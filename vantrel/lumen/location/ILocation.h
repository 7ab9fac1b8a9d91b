#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"
#include "vantrel/lumen/location/LocationBonusWrapper.h"

namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}  // namespace lumen::display
namespace vantrel::domain {
class LocationData;
}
namespace vantrel::location {
class LocationConfiguration;
}

namespace vantrel::lumen::location {

class LocationUI;
class LocationRoadPoint;
class EventRoadPoint;

// What the map state and its overlays use of a location view.
class ILocation {
 public:
  using LocationList = std::vector<std::shared_ptr<domain::LocationData>>;
  using Callback = std::function<void()>;

  virtual ~ILocation() = default;

  virtual std::optional<foundation::geom::Point> pivot() = 0;
  virtual LocationUI* locationMc() const = 0;
  virtual const std::shared_ptr<vantrel::location::LocationConfiguration>& locationConfig() const = 0;
  virtual std::shared_ptr<domain::LocationData> location() const = 0;
  virtual const LocationList& locations() const = 0;
  virtual const foundation::geom::Point& center() const = 0;
  virtual void playBonusChestIdleAnimation() = 0;
  // A callback given here replaces the one the finish animation keeps.
  virtual void playBonusChestOpenAnimation(Callback callback = nullptr) = 0;
  virtual void playChestOpenAnimation(Callback callback) = 0;
  // The bonus chest and then the fireworks on a bonus location, the
  // fireworks alone otherwise; the callback runs when they are over.
  virtual void playFinishLocationAnimation(Callback callback, bool bonusLocation = false) = 0;
  // Level number (in decimal) to its reward elements.
  virtual std::map<std::string, RewardMapItem> getRewards() = 0;
  // An id is a level number, or a level number followed by "_old".
  virtual void showReward(const std::string& id, bool visible, bool animate) = 0;
  virtual ::lumen::display::DisplayObject* getRewardClip(const std::string& name) = 0;
  virtual ::lumen::display::Sprite* findHolder(std::int32_t level) const = 0;
  virtual LocationRoadPoint* findLabel(std::int32_t level) const = 0;
  virtual EventRoadPoint* findLabelEvent(std::int32_t level) const = 0;
  virtual LocationRoadPoint* findLabelOrEvent(std::int32_t level) const = 0;
  virtual void removeRewardEventLabel(std::int32_t level, bool force = false) = 0;
  virtual ::lumen::display::Sprite* findMainCharacterCheckpointHolder(std::int32_t level) const = 0;
  virtual void playFireworks(Callback callback = nullptr) = 0;
  virtual void destroy() = 0;
  virtual void showStarsHint(const std::shared_ptr<domain::LocationData>& location,
                             ::lumen::display::DisplayObjectContainer& hintLayer) = 0;
  virtual void setLocationMcTouchable(bool mouseEnabled, bool mouseChildren) = 0;
  virtual float getHeight() = 0;
  virtual void addBubbleTouchHandler(::lumen::display::DisplayObject* target) = 0;
  virtual std::shared_ptr<domain::LocationData> getCenteredLocation(float x, float y) = 0;
};

}  // namespace vantrel::lumen::location
