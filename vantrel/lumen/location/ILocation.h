#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"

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
  virtual void playBonusChestOpenAnimation(Callback callback) = 0;
  virtual void playChestOpenAnimation(Callback callback) = 0;
  virtual void playFinishLocationAnimation(Callback callback) = 0;
  virtual std::vector<::lumen::display::DisplayObject*> getRewards() = 0;
  virtual void showReward(std::int32_t level, Callback callback) = 0;
  virtual ::lumen::display::DisplayObject* getRewardClip(std::int32_t level) = 0;
  virtual ::lumen::display::Sprite* findHolder(std::int32_t level) const = 0;
  virtual LocationRoadPoint* findLabel(std::int32_t level) const = 0;
  virtual EventRoadPoint* findLabelEvent(std::int32_t level) const = 0;
  virtual LocationRoadPoint* findLabelOrEvent(std::int32_t level) const = 0;
  virtual void removeRewardEventLabel(std::int32_t level, bool force = false) = 0;
  virtual ::lumen::display::Sprite* findMainCharacterCheckpointHolder(std::int32_t level) const = 0;
  virtual void playFireworks(Callback callback) = 0;
  virtual void destroy() = 0;
  virtual void showStarsHint(const std::shared_ptr<domain::LocationData>& location,
                             ::lumen::display::DisplayObjectContainer& hintLayer) = 0;
  virtual void setLocationMcTouchable(bool mouseEnabled, bool mouseChildren) = 0;
  virtual float getHeight() = 0;
  virtual void addBubbleTouchHandler(::lumen::display::DisplayObject* target) = 0;
  virtual std::shared_ptr<domain::LocationData> getCenteredLocation(float x, float y) = 0;
};

}  // namespace vantrel::lumen::location
